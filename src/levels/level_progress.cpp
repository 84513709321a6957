#include "levels/level_progress.h"

#include <algorithm>

#include "core/game_data.h"

namespace lexivo::LevelProgress {
namespace {

// The store appends one missing record at a time, so those before the wanted one are made first.
Json& RecordAt(Json* parent, std::string_view key, int index) {
    GameData& data = GameData::GetInstance();
    const Json& list = parent ? JsonArray(*parent, key) : data.GetArray(key);
    for (int i = static_cast<int>(list.size()); i < index; ++i) data.GetSubJsonInArray(parent, key, i);
    return data.GetSubJsonInArray(parent, key, index);
}

Json& ChapterRecord(const MiddleLevelConfig& chapter) {
    return RecordAt(&Record(*chapter.parent), KeyDef::GD_MIDDLE_LEVELS, chapter.index);
}

Json& LevelRecord(const LevelConfig& level) {
    return RecordAt(&ChapterRecord(*level.parent), KeyDef::GD_LEVELS, level.index);
}

}  // namespace

Json& Record(const TopLevelConfig& topLevel) {
    return RecordAt(nullptr, KeyDef::GD_TOP_LEVELS, topLevel.index);
}

void SetCleared(const TopLevelConfig& topLevel, bool cleared) {
    Record(topLevel)[KeyDef::GD_TOP_LEVEL_CLEARED] = cleared;
}

bool IsUnlocked(const MiddleLevelConfig& chapter) {
    return JsonBool(ChapterRecord(chapter), KeyDef::GD_MIDDLE_LEVEL_UNLOCKED);
}

void Unlock(const MiddleLevelConfig& chapter) {
    ChapterRecord(chapter)[KeyDef::GD_MIDDLE_LEVEL_UNLOCKED] = true;
}

int CompletedCount(const MiddleLevelConfig& chapter) {
    return JsonInt(ChapterRecord(chapter), KeyDef::GD_MIDDLE_LEVEL_PROGRESS);
}

void SetCompletedCount(const MiddleLevelConfig& chapter, int count) {
    ChapterRecord(chapter)[KeyDef::GD_MIDDLE_LEVEL_PROGRESS] = count;
}

bool IsCompleted(const MiddleLevelConfig& chapter) {
    return CompletedCount(chapter) >= chapter.LevelCount();
}

bool IsCompleted(const TopLevelConfig& topLevel) {
    return std::ranges::all_of(topLevel.middleLevels, [](const auto& chapter) { return IsCompleted(chapter); });
}

LevelState StateOf(const LevelConfig& level) {
    return static_cast<LevelState>(JsonInt(LevelRecord(level), KeyDef::GD_LEVEL_STATE));
}

void SetState(const LevelConfig& level, LevelState state) {
    LevelRecord(level)[KeyDef::GD_LEVEL_STATE] = static_cast<int>(state);
}

void Save() {
    GameData::GetInstance().SaveJson(KeyDef::GD_TOP_LEVELS);
}

}  // namespace lexivo::LevelProgress
