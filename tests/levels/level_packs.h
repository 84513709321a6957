// Small level packs, made on the spot.
#pragma once

#include "core/json.h"
#include "engine/assets/archive.h"

namespace support {

inline constexpr int kBuiltInLevels = 640;

// Rows differ in name, chapter and level but share one config: a three by three map with "cat"
// across the top, "act" down the middle column and # where no letter stands.
inline lexivo::Json LevelRow(const std::string& name, int chapter, int level) {
    return {{"Name", name},       {"Landmark", name + " Tower"},
            {"Chapter", chapter}, {"Level", level},
            {"version", 1},       {"config", R"({"letters":"atc","map":"cat|#c#|#t#"})"}};
}

inline std::string PackOf(const std::vector<lexivo::Json>& rows) {
    // The rows share one sheet, under its "excel" key.
    return engine::PackArchive({{"Levels_Sheet.json", lexivo::Json{{"excel", rows}}.dump()}});
}

// One chapter of two levels.
inline std::string ChapterPack(const std::string& name, int chapter) {
    return PackOf({LevelRow(name, chapter, 1), LevelRow(name, chapter, 2)});
}

}  // namespace support
