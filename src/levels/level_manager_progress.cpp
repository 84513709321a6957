// How the player's progress moves through the catalogue.
#include "core/prelude.h"
#include "levels/level_manager.h"
#include "levels/level_progress.h"

namespace lexivo {
namespace {

// Adds one to the chapter's count without looking at the old state, so the caller must make sure
// that a level is not counted twice. The unlocked id only rises: completing level 41 makes it at
// least 42. Saving is left to the caller.
void Complete(const LevelConfig& level) {
    LevelProgress::SetState(level, LevelState::Completed);
    LevelProgress::SetCompletedCount(*level.parent, LevelProgress::CompletedCount(*level.parent) + 1);
    GameData::GetInstance().MaxInt(KeyDef::GD_UNLOCKED_LEVEL_ID, level.id + 1);
}

}  // namespace

int LevelManager::LevelToPlay() const {
    // Once all of 100 levels are completed the saved id is 100, and this gives 99. An empty
    // catalogue gives -1, for which FindLevel returns null.
    return std::min(GameData::GetInstance().GetInt(KeyDef::GD_UNLOCKED_LEVEL_ID), LevelCount() - 1);
}

bool LevelManager::IsMiddleLevelCompleted(const Json& topLevelJson, const TopLevelConfig& topLevelConfig,
                                          int middleLevel) {
    const Json& chapters = JsonArray(topLevelJson, KeyDef::GD_MIDDLE_LEVELS);
    // A chapter that the saved tree does not reach yet counts as having no progress.
    const int progress =
        middleLevel < std::ssize(chapters) ? JsonInt(chapters[middleLevel], KeyDef::GD_MIDDLE_LEVEL_PROGRESS) : 0;
    return progress >= topLevelConfig.middleLevels.at(middleLevel).LevelCount();
}

bool LevelManager::OnCompleteLevel(const MiddleLevelConfig& middleLevelConfig, int level) {
    const LevelConfig& config = middleLevelConfig.levels.at(level);
    // This check keeps a replayed level from raising the chapter's count again.
    if (LevelProgress::StateOf(config) == LevelState::Completed) return false;
    Complete(config);
    const TopLevelConfig& topLevel = *middleLevelConfig.parent;
    // Must come after Complete, so that the level just finished is taken into account.
    if (LevelProgress::IsCompleted(topLevel)) LevelProgress::SetCleared(topLevel, true);
    OpenWhatFollows(config);
    LevelProgress::Save();
    return true;
}

// A new chapter's first level stays as it is stored: the chapter screen opens it.
void LevelManager::OpenWhatFollows(const LevelConfig& level) {
    // Looked up by id, so the next level may lie in another chapter or landmark.
    const LevelConfig* next = FindLevel(level.id + 1);
    if (!next) return;
    if (next->parent != level.parent) {
        LevelProgress::Unlock(*next->parent);
    } else if (LevelProgress::StateOf(*next) == LevelState::Locked) {
        LevelProgress::SetState(*next, LevelState::Normal);
    }
}

// With chapters of five levels and a target of 7, levels 0 to 4 fill the first chapter, 5 and 6
// give the second a count of 2, and 7 becomes Normal. Levels after the target keep their stored
// state. A target beyond the catalogue completes everything.
void LevelManager::GoldenFingerUnlockLevels(int levels, bool clearHistory) {
    if (clearHistory) {
        GameData::GetInstance().SetString(KeyDef::GD_LAST_LEVEL_SELECTED_WORDS, "");
        GameData::GetInstance().SetString(KeyDef::GD_LAST_LEVEL_HINT_POS, "");
    }
    for (const LevelConfig* level : mAllLevelConfigs) {
        const MiddleLevelConfig& chapter = *level->parent;
        if (level == &chapter.levels.front()) {
            LevelProgress::Unlock(chapter);
            // Complete counts up from here, so an old count left in place would be added to.
            LevelProgress::SetCompletedCount(chapter, 0);
        }
        if (level->id == levels) {
            LevelProgress::SetState(*level, LevelState::Normal);
            break;
        }
        Complete(*level);
        const TopLevelConfig& topLevel = *chapter.parent;
        if (level == &topLevel.middleLevels.back().levels.back()) LevelProgress::SetCleared(topLevel, true);
    }
    LevelProgress::Save();
}

// A new version may cut its chapters differently, so the tree is laid out anew from the unlocked level's id.
void LevelManager::RebuildProgressOncePerVersion() {
    GameData& data = GameData::GetInstance();
    const std::string doneKey = KeyDef::GD_LEVEL_UPDATE + std::to_string(AppUtils::GetVersionCode());
    if (data.GetBool(doneKey)) return;
    GoldenFingerUnlockLevels(data.GetInt(KeyDef::GD_UNLOCKED_LEVEL_ID), false);
    // Set last, so an interrupted rebuild runs again at the next start; it recounts each chapter
    // from zero.
    data.SetBool(doneKey, true);
}

}  // namespace lexivo
