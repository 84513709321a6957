// The catalogue's records: a top level is themed on a landmark and holds chapters, and a chapter holds levels. They
// last until the catalogue is rebuilt after a pack download, so hold one across frames through a Ref.
#pragma once

#include <deque>
#include <string>

#include "engine/base/ref.h"

namespace lexivo {

struct MiddleLevelConfig;
struct TopLevelConfig;

// Saved as its number.
enum class LevelState { Locked, Normal, Completed };

struct LevelConfig {
    // The position in the chapter, and the chapter's.
    int index = 0;
    int parentIndex = 0;
    const MiddleLevelConfig* parent = nullptr;
    // The position in the whole catalogue.
    int id = 0;
    int coin = 0;
    // The puzzle, as text.
    std::string json;
    int versionCode = 0;
    // The prize slot is offered after this level.
    bool fortello = false;
    int cashId = 0;
};

struct MiddleLevelConfig : engine::Referable {
    int index = 0;
    int parentIndex = 0;
    const TopLevelConfig* parent = nullptr;
    std::deque<LevelConfig> levels;

    int LevelCount() const { return static_cast<int>(levels.size()); }
};

struct TopLevelConfig : engine::Referable {
    int index = 0;
    std::string name;
    std::string landmark;
    std::deque<MiddleLevelConfig> middleLevels;
};

// What layer messages and tag data carry: msg.Obj<MiddleLevelRef>().
using MiddleLevelRef = engine::Ref<const MiddleLevelConfig>;
using TopLevelRef = engine::Ref<const TopLevelConfig>;

}  // namespace lexivo
