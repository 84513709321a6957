// How the play screen starts a level and resumes it where the player left it.
#include "core/prelude.h"
#include "crossword/crossword_main.h"
#include "crossword/crossword_panel.h"
#include "crossword/keyboard.h"
#include "levels/complete_main.h"
#include "levels/landmark_data.h"
#include "levels/level_manager.h"
#include "modes/tournament/weekend_event_manager.h"
#include "promo/gift_util.h"
#include "store/ad_manager.h"

namespace lexivo {
namespace {

// As arg2 of MSG_START_CROSSWORD.
constexpr int kNextEventLevel = 1;

// In seconds.
constexpr double kStartTime = 0.5;
constexpr double kChestTimerDelay = 1;

int UnlockedLevelId() {
    return GameData::GetInstance().GetInt(KeyDef::GD_UNLOCKED_LEVEL_ID);
}

std::string EventPuzzle(int number) {
    const std::vector<std::string>& levels = LevelManager::Instance()->mWeekendLevels;
    return number >= 0 && number < std::ssize(levels) ? levels[number] : "";
}

}  // namespace

void CrosswordMain::ResumeKeys::Forget() const {
    GameData::GetInstance().SetString(words, "");
    GameData::GetInstance().SetString(hints, "");
}

bool CrosswordMain::IsUnlockedLevel() const {
    return !m_IsOnWeekendEvent && mCurrentLevelId == UnlockedLevelId();
}

std::optional<CrosswordMain::ResumeKeys> CrosswordMain::GetResumeKeys() const {
    if (m_IsOnWeekendEvent) return kEventKeys;
    if (IsUnlockedLevel()) return kLevelKeys;
    return std::nullopt;
}

void CrosswordMain::StartLevel(const Message& msg) {
    m_IsGuideWeekendEvent = false;
    mCurrentMiddleLevelConfig = msg.Obj<MiddleLevelRef>();
    m_IsOnWeekendEvent = msg.arg2 == kNextEventLevel;
    if (m_IsOnWeekendEvent) {
        mCurrentLevelId = GameData::GetInstance().GetInt(KeyDef::GD_WEEKEND_EVENT_LEVEL_FINISH);
    } else {
        mCurrentLevelIndex = msg.arg1;
        mCurrentLevelId = mCurrentMiddleLevelConfig->levels.at(mCurrentLevelIndex).id;
    }
    StartCrossword();
}

void CrosswordMain::StartCrossword() {
    GameData& data = GameData::GetInstance();
    ClearLastLevel();
    _inStart = true;
    CallLater(kStartTime, [this] { _inStart = false; });
    ShowFirstUseMarks();
    AdManager::ShowFullScreenAd(AdManager::AD_LEVEL_START_FULL_SCREEN);
    m_SpecialHint->SetActive(UnlockedLevelId() >= KeyDef::GD_SPECIAL_PROP_MIN_LEVEL);
    GiftUtil::getInstance().CheckGrowthGift(mCurrentLevelId);
    data.SetInt(KeyDef::GD_PLAYING_LEVEL_ID, mCurrentLevelId);
    GetCurWordCount();
    ShowScorePanel();
    SceneUtil::SetText(Child("level_title"), fmt::format("Level {}", mCurrentLevelId + 1));
    ShowPictures();

    // Also when the weekend is over and the next level is a chapter's.
    PayUnpaidEventCoins();
    if (m_IsOnWeekendEvent) {
        SetPuzzle(EventPuzzle(mCurrentLevelId));
        if (CanShowGuide() && !data.GetBool(KeyDef::GD_HAS_SHOW_WEEKEND_EVENT_GUIDE)) ShowWeekendEventGuide1();
    } else {
        const LevelConfig& level = mCurrentMiddleLevelConfig->levels.at(mCurrentLevelIndex);
        if (const int owed = CompleteMain::TakeUnpaidChapterCoins(); owed > 0) AddCoin(owed);
        CheckLevelVersion(level);
        SetPuzzle(level.json);
        ShowGuide();
    }
    hasShowCheckOnWeekendEvent = false;
    CallLater(kChestTimerDelay, [this] { StartAwingChestTimer(); });
}

// The player may have left in the middle of anything.
void CrosswordMain::ClearLastLevel() {
    StopAllRoutines();
    CancelDelayedCalls();
    DestroyAwingChest();
    mLevelSwitching = mShouldCallOnPuzzleCompleted = isExtraAniming = false;
    SpecialHintCanClick();
    OnComboFail();
    HideExtraTip();
    HideHintMask();
    for (const char* child : {"dictionary", "guide_mask", "guide_mask2", "lightStar"}) Child(child).SetActive(false);
    SceneUtil::DestroyChildren(Child("lightStar"));
    SceneUtil::DestroyChildrenByTag(GetObject(), TagDef::TAG_DYNAMIC_ATTACH);
}

void CrosswordMain::ShowScorePanel() {
    Object& panel = GetObject().Find("Title/mid/score");
    panel.SetActive(ScoresCombos());
    panel.Find("star").SetActive(!m_IsOnWeekendEvent);
    panel.Find("gem").SetActive(m_IsOnWeekendEvent);
    if (m_IsOnWeekendEvent) {
        auto& gem = panel.Find("gem").Get<Image>();
        gem.SetSprite(WeekendEventManager::Instance()->PickSprite("gift_score", eventGemSprite));
        gem.SetNativeSize();
    }

    m_Score = GameData::GetInstance().GetInt(ScoreKey());
    Report(StatCode::WORD_COMBO_POINT, m_Score);
    UpdateScore(false);
}

void CrosswordMain::ShowPictures() {
    SpritePtr landmark =
        LandmarkData::Instance()->GetLandmark(m_IsOnWeekendEvent ? 0 : mCurrentMiddleLevelConfig->parentIndex);
    SpritePtr compass = compassSprite;
    if (m_IsOnWeekendEvent) {
        landmark = WeekendEventManager::Instance()->PickSprite("landmark", landmark);
        compass = WeekendEventManager::Instance()->PickSprite("compass", compass);
    }
    SceneUtil::SetImage(Child("Landmark"), landmark);
    SceneUtil::SetImage(Child("compass"), compass);
}

// What was saved for another version of the level would not fit its board.
void CrosswordMain::CheckLevelVersion(const LevelConfig& level) {
    GameData& data = GameData::GetInstance();
    if (data.GetIntInArray(KeyDef::GD_LEVEL_VERSION_CODE, level.id) == level.versionCode) return;
    data.SetStringInArray(KeyDef::GD_LEVEL_EXTRA_WORDS, level.id, "");
    data.SetBoolInArray(KeyDef::GD_LEVEL_SPECIAL_WORD_COIN_COLLECTED, level.id, false);
    data.SetBoolInArray(KeyDef::GD_LEVEL_AWING_CHEST_SHOWN, level.id, false);
    mNewExtraWordCount = mNewExtraWordScore = 0;
    SaveNewExtraWords();
    // The words and hints in progress are the unlocked level's, whichever level is being played.
    if (IsUnlockedLevel()) kLevelKeys.Forget();
    data.SetIntInArray(KeyDef::GD_LEVEL_VERSION_CODE, level.id, level.versionCode);
    m_Score = 0;
    data.SetInt(KeyDef::GD_CURRENT_SCORE, 0);
    UpdateScore(true);
}

void CrosswordMain::SetPuzzle(std::string_view json) {
    Puzzle puzzle;
    try {
        puzzle = Puzzle::Read(ParseJson(json).value_or(Json()));
    } catch (const PuzzleError& error) {
        return ShowBrokenPuzzle(error.what());
    }

    GameData& data = GameData::GetInstance();
    mSpecialWordCoinCollected = data.GetBoolInArray(KeyDef::GD_LEVEL_SPECIAL_WORD_COIN_COLLECTED, mCurrentLevelId);
    mNewExtraWordCount = data.GetIntInArray(KeyDef::GD_LEVEL_NEW_EXTAR_WORD_COUNT, mCurrentLevelId);
    mNewExtraWordScore = data.GetIntInArray(KeyDef::GD_LEVEL_NEW_EXTAR_WORD_SCORE, mCurrentLevelId);
    mSelectedExtraWords =
        SplitWordList(data.GetStringInArray(KeyDef::GD_LEVEL_EXTRA_WORDS, mCurrentLevelId).value_or(""));

    mHasPuzzle = Shared().sSettingPuzzle = true;
    m_Keyboard->SetLetters(LevelManager::RearrangeLetters(puzzle.letters), m_LettersSprites);
    m_Panel->SetPuzzle(puzzle, m_LettersSprites, !mSpecialWordCoinCollected && IsUnlockedLevel());
    if (const auto keys = GetResumeKeys()) Resume(*keys);
    if (m_IsOnWeekendEvent) m_Panel->ResumeCar();
    Shared().sSettingPuzzle = false;
}

void CrosswordMain::ShowBrokenPuzzle(std::string_view fault) {
    log::Warning("Level {} cannot be loaded: {}", mCurrentLevelId + 1, fault);
    mHasPuzzle = false;
    m_Keyboard->SetLetters("", m_LettersSprites);
    m_Panel->Reset();
    GeneralDialog::ShowNotice("SORRY", "This level could not be loaded. Please go back and play another.", Stack());
}

// A damaged entry of either list is skipped.
void CrosswordMain::Resume(ResumeKeys keys) {
    const GameData& data = GameData::GetInstance();
    for (const std::string& word : SplitWordList(data.GetString(keys.words))) {
        if (m_Panel->HasSlot(word)) OnSelectWordFromKeyboard(word, false);
    }
    const std::string hints = data.GetString(keys.hints);
    const std::vector<std::string_view> numbers = engine::SplitWords(hints);
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
        const auto row = engine::ParseInt(numbers[i]);
        const auto col = engine::ParseInt(numbers[i + 1]);
        if (row && col) m_Panel->ResumeHint(*row, *col);
    }
}

// A completed level is recorded, score and all, so a word spelled after it would be booked to no level, or to the next.
void CrosswordMain::OnSelectWordFromKeyboard(const std::string& word, bool isUserInput) {
    if (isUserInput && mLevelSwitching) return OnSelectWordResult(LetterKey::SELECT_RESULT_WRONG, false);
    m_Panel->SelectWord(word, isUserInput);
}

}  // namespace lexivo
