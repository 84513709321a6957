/*
 * Finds the JSON record of a top level, chapter or level by walking down from the catalogue
 * entry's parents, with each entry's index as its position in the saved array. Setters go through
 * Record, which creates whatever is absent on the way, while getters go through SavedRecord, which
 * yields an empty value instead. The two paths must use the same keys and indexes, or a written
 * value would not be found again.
 */
#include "levels/level_progress.h"

#include <algorithm>

#include "core/game_data.h"
#include "levels/level_manager.h"

namespace lexivo::LevelProgress {
namespace {

// The store appends one missing record at a time, so those before the wanted one are made first.
Json& RecordAt(Json* parent, std::string_view key, int index) {
    GameData& data = GameData::GetInstance();
    const Json& list = parent ? JsonArray(*parent, key) : data.GetArray(key);
    // With two records saved and index 4, the loop makes 2 and 3 and the return below makes 4.
    // With index 1 the loop does not run.
    for (int i = static_cast<int>(list.size()); i < index; ++i) data.GetSubJsonInArray(parent, key, i);
    return data.GetSubJsonInArray(parent, key, index);
}

Json& Record(const TopLevelConfig& topLevel) {
    return RecordAt(nullptr, KeyDef::GD_TOP_LEVELS, topLevel.index);
}

Json& Record(const MiddleLevelConfig& chapter) {
    return RecordAt(&Record(*chapter.parent), KeyDef::GD_MIDDLE_LEVELS, chapter.index);
}

Json& Record(const LevelConfig& level) {
    return RecordAt(&Record(*level.parent), KeyDef::GD_LEVELS, level.index);
}

// Reading leaves the tree as it is.
const Json& ElementOf(const Json& list, int index) {
    // Static because callers receive a reference to it. It also lets a gap carry down: a missing
    // top level gives an empty chapter list, and so an empty chapter.
    static const Json kNone;
    return index >= 0 && index < std::ssize(list) ? list[index] : kNone;
}

const Json& SavedRecord(const TopLevelConfig& topLevel) {
    return ElementOf(GameData::GetInstance().GetArray(KeyDef::GD_TOP_LEVELS), topLevel.index);
}

const Json& SavedRecord(const MiddleLevelConfig& chapter) {
    return ElementOf(JsonArray(SavedRecord(*chapter.parent), KeyDef::GD_MIDDLE_LEVELS), chapter.index);
}

const Json& SavedRecord(const LevelConfig& level) {
    return ElementOf(JsonArray(SavedRecord(*level.parent), KeyDef::GD_LEVELS), level.index);
}

}  // namespace

void SetCleared(const TopLevelConfig& topLevel, bool cleared) {
    Record(topLevel)[KeyDef::GD_TOP_LEVEL_CLEARED] = cleared;
}

bool IsUnlocked(const MiddleLevelConfig& chapter) {
    return JsonBool(SavedRecord(chapter), KeyDef::GD_MIDDLE_LEVEL_UNLOCKED);
}

void Unlock(const MiddleLevelConfig& chapter) {
    Record(chapter)[KeyDef::GD_MIDDLE_LEVEL_UNLOCKED] = true;
}

int CompletedCount(const MiddleLevelConfig& chapter) {
    return JsonInt(SavedRecord(chapter), KeyDef::GD_MIDDLE_LEVEL_PROGRESS);
}

void SetCompletedCount(const MiddleLevelConfig& chapter, int count) {
    Record(chapter)[KeyDef::GD_MIDDLE_LEVEL_PROGRESS] = count;
}

bool IsCompleted(const MiddleLevelConfig& chapter) {
    return LevelManager::IsMiddleLevelCompleted(SavedRecord(*chapter.parent), *chapter.parent, chapter.index);
}

bool IsCompleted(const TopLevelConfig& topLevel) {
    // A top level without chapters counts as completed, since all_of is true for an empty range.
    return std::ranges::all_of(topLevel.middleLevels, [](const auto& chapter) { return IsCompleted(chapter); });
}

LevelState StateOf(const LevelConfig& level) {
    // Saved as the enum's number, so renumbering LevelState would change the meaning of stored
    // progress.
    return static_cast<LevelState>(JsonInt(SavedRecord(level), KeyDef::GD_LEVEL_STATE));
}

void SetState(const LevelConfig& level, LevelState state) {
    Record(level)[KeyDef::GD_LEVEL_STATE] = static_cast<int>(state);
}

void Save() {
    // The key names the root array, so one call covers changes at all three depths.
    GameData::GetInstance().SaveJson(KeyDef::GD_TOP_LEVELS);
}

}  // namespace lexivo::LevelProgress
