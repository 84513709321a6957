#include "levels/game_data_updater.h"

#include "core/game_data.h"
#include "crossword/crossword_main.h"
#include "crossword/crossword_panel.h"
#include "crossword/puzzle.h"
#include "levels/level_manager.h"
#include "levels/level_progress.h"

namespace lexivo::GameDataUpdater {
namespace {

int PointsOf(const std::vector<std::string>& words) {
    int points = 0;
    for (const std::string& word : words) points += CrosswordMain::WordPoints(word);
    return points;
}

// Version 2 brought the score. It is worked out from the words found so far; the extra words of an unfinished level
// count when that level is completed.
void Update2() {
    GameData& data = GameData::GetInstance();
    int score = 0;
    for (const LevelConfig* level : LevelManager::Instance()->mAllLevelConfigs) {
        const LevelState state = LevelProgress::StateOf(*level);
        if (state == LevelState::Locked) continue;
        const bool completed = state == LevelState::Completed;
        const int extraPoints =
            PointsOf(SplitWordList(data.GetStringInArray(KeyDef::GD_LEVEL_EXTRA_WORDS, level->id).value_or("")));
        if (completed) score += extraPoints + PointsOf(CrosswordPanel::FindWordsInMap(level->json));
        data.SetIntInArray(KeyDef::GD_LEVEL_NEW_EXTAR_WORD_SCORE, level->id, completed ? 0 : extraPoints);
    }
    data.SetInt(KeyDef::GD_SCORE, score);
}

}  // namespace

void CheckGameDataVersionUpdate() {
    GameData& data = GameData::GetInstance();
    if (data.GetInt(KeyDef::GD_VERSION) >= KeyDef::GD_CURRENT_VERSION) return;
    data.SetInt(KeyDef::GD_VERSION, KeyDef::GD_CURRENT_VERSION);
    Update2();
}

}  // namespace lexivo::GameDataUpdater
