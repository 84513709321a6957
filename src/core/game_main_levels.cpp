// Starting and completing the catalogue's levels.
#include "core/prelude.h"
#include "core/time_util.h"
#include "levels/level_manager.h"
#include "levels/level_progress.h"
#include "levels/player_guide.h"

namespace lexivo {

bool GameMain::PlayLevel(int levelId, bool animate, int entrance) {
    // Read before anything is popped, because popping changes which layer is current.
    const bool fromComplete = IsCurrentLayer(LayerDef::LAYER_COMPLETE);
    const LevelConfig* level = LevelManager::Instance()->FindLevel(levelId);
    if (!level) {
        if (fromComplete) PopToLayer(LayerDef::LAYER_TOP_LEVELS);
        LevelManager::Instance()->ShowComingSoonDialog();
        return false;
    }
    if (fromComplete) PopLayer();
    LevelProgress::Unlock(*level->parent);
    // The level knows its place in its chapter, and the chapter its place in the top level.
    // Together they give the three indexes that the other overload looks up again.
    PlayLevel(level->parent->parentIndex, level->parentIndex, level->index, animate, entrance);
    return true;
}

void GameMain::PlayLevel(int topLevelIndex, int middleLevelIndex, int levelIndex, bool /*animate*/, int entrance) {
    const MiddleLevelConfig& chapter =
        LevelManager::Instance()->mTopLevelConfigs.at(topLevelIndex).middleLevels.at(middleLevelIndex);
    const int levelId = chapter.levels.at(levelIndex).id;
    AppUtils::Upload101(StatCode::WORD_LEVEL_BEGIN, "", std::to_string(entrance), levelId);
    // PlayNextLevel counts on from this id, so it is stored on every start, replays included.
    GameData::GetInstance().SetInt(KeyDef::GD_LAST_LEVEL_ID, levelId);
    // The message carries the address of the catalogue's own chapter, so the catalogue has to stay
    // in place while the crossword uses it.
    PushLayer(LayerDef::LAYER_CROSSWORD, false,
              Message::Obtain(MsgCode::MSG_START_CROSSWORD, levelIndex, 0, MiddleLevelRef(&chapter)));
}

void GameMain::PlayNextLevel(bool isChapterLastLevel) {
    const int next = GameData::GetInstance().GetInt(KeyDef::GD_LAST_LEVEL_ID) + 1;
    // A finished chapter leads to the list only if the next id is below the level count. With 100
    // levels, id 99 gives 100, which goes to PlayLevel instead; that shows the coming-soon dialog
    // when it finds no such level.
    if (isChapterLastLevel && next < LevelManager::Instance()->LevelCount()) {
        PushLayer(LayerDef::LAYER_TOP_LEVELS);
    } else {
        PlayLevel(next, false, kFromNextLevel);
    }
}

bool GameMain::OnCompleteLevel(const MiddleLevelConfig& middleLevelConfig, int level) {
    const bool isFirst = LevelManager::Instance()->OnCompleteLevel(middleLevelConfig, level);
    if (isFirst) {
        const Message changed = Message::Obtain(MsgCode::MSG_NOTIFY_SOURCE_DATA_CHANGED);
        DispatchMessage(LayerDef::LAYER_TOP_LEVELS, changed);
        DispatchMessage(LayerDef::LAYER_MIDDLE_LEVEL, changed);
    }
    GameData& data = GameData::GetInstance();
    const bool startsRateClock = middleLevelConfig.levels.at(level).id == PlayerGuide::GUIDE_RATE - 1;
    // A stored time below 1 means that the clock has not started. Completing the level again
    // therefore keeps the first time.
    if (startsRateClock && data.GetLong(KeyDef::GD_GUIDE_RATE_START_TIME) < 1) {
        data.SetLong(KeyDef::GD_GUIDE_RATE_START_TIME, TimeUtil::GetCurrentTimeStamp());
    }
    return isFirst;
}

}  // namespace lexivo
