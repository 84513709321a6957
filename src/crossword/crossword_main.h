// The layer "Crossword", on which a catalogue level or a tournament level is played. It joins the wheel to the board,
// keeps the coins and the combo score, pays what words earn, sells the props, runs the guides, and records the level
// when it is complete.
//
// "The unlocked level" is the first of the catalogue that the player has not completed. Only it and tournament levels
// are resumed and score combos; any other level is a replay.
#pragma once

#include "core/dialog.h"
#include "core/key_def.h"
#include "crossword/letter_view.h"
#include "levels/level_config.h"

namespace lexivo {

class AwingChestController;
class CrosswordPanel;
class Keyboard;

class CrosswordMain : public LayerMain {
public:
    // The points of a word, by its length.
    static constexpr std::array<int, 11> SCORE{0, 0, 0, 1, 3, 5, 7, 9, 11, 13, 15};
    // The tournament's guides after the first.
    static constexpr int kNextGiftGuide = 2;
    static constexpr int kGiftReminderGuide = 3;

    struct Statics {
        // What the last completed level added to the total score.
        int addScore = 0;
        // A puzzle is being loaded and resumed, so cells and wheel keep quiet.
        bool sSettingPuzzle = false;
    };
    // Where the words found and the cells hinted are saved.
    struct ResumeKeys {
        const char* words;
        const char* hints;
        // Empties both lists.
        void Forget() const;
    };
    static constexpr ResumeKeys kLevelKeys{KeyDef::GD_LAST_LEVEL_SELECTED_WORDS, KeyDef::GD_LAST_LEVEL_HINT_POS};
    static constexpr ResumeKeys kEventKeys{KeyDef::GD_WEEKEND_EVENT_LAST_LEVEL_SELECTED_WORDS,
                                           KeyDef::GD_WEEKEND_EVENT_LAST_LEVEL_HINT_POS};

    bool m_IsOnWeekendEvent = false;
    // The player's very first extra word is flying to its jar, and the wheel waits for the guide that follows.
    bool isExtraAniming = false;

    static Ref<CrosswordMain>& Instance() { return engine::Global<Ref<CrosswordMain>>(); }
    static Statics& Shared() { return engine::Global<Statics>(); }
    // SCORE, safe for a word of any length.
    static int WordPoints(std::string_view word) { return SCORE[std::min(word.size(), SCORE.size() - 1)]; }

    // The screen (crossword_main.cpp).

    void OnShow() override;
    void OnTranslucentShow() override;
    void OnHide() override;
    bool HandleMessage(const Message& msg) override;
    void OnBackPressed() override;
    bool OnBannerChange(int bannerHeight) override;
    void Bind(Fields& fields) override;

    // False, with nothing changed, for 0 and for a change that the balance cannot take.
    bool AddCoin(int add, bool playSound = true);
    void UpdateCoins();
    bool canShowDictionaryEntrance() const { return m_IsOnWeekendEvent || IsUnlockedLevel(); }
    void ShowDictionaryEntrance();
    // Without a word, the dictionary chooses one.
    void ShowDictionary(const std::string& word);
    // Shows or hides the developer's button that solves the board.
    void enalbeFastFinishLevel(bool enable) { Child("golden_finger").SetActive(enable); }

    // A level from start to end (crossword_main_level.cpp, crossword_main_completion.cpp).

    // A catalogue id, or the number of a tournament level.
    int GetCurrentLevelId() const { return mCurrentLevelId; }
    bool IsUnlockedLevel() const;
    // From completion until the next level starts: the wheel takes no word.
    bool IsLevelSwitching() const { return mLevelSwitching; }
    // None on a replay.
    std::optional<ResumeKeys> GetResumeKeys() const;
    // Loads and resumes a puzzle. One that is outside the format leaves the board empty and tells the player.
    void SetPuzzle(std::string_view json);
    void OnSelectWordFromKeyboard(const std::string& word, bool isUserInput);
    void OnPuzzleCompleted();

    // What words earn (crossword_main_rewards.cpp).

    void OnSelectWordResult(int selectResult, bool playSound);
    void OnExtraWord(const std::string& word, bool isUserInput);
    // True when the word begins a streak rather than extending one.
    bool CheckIsComboo(bool isHasGift);
    void OnComboFail();
    // A combo effect has reached the score.
    void AnimationEnd(Object& obj);
    // The positions are those of the word's cells, in the world.
    void OnSpecialWord(const std::vector<Vec2>& positions, const std::vector<bool>& hasCoin, bool lastWord);
    // One coin flies from this point of the world to the balance.
    void PlayAwingCoinAnim(Vec2 terminus);

    // Buttons, props and the hint chest (crossword_main_props.cpp).

    void OnClick(Object& button) override;
    Object& PropButton(int type) const;
    // With a free one if there is one, and otherwise with coins.
    bool PayForProp(int type);
    void ShowHintMask();
    void HideHintMask();

    // Guides (crossword_main_guides.cpp).

    bool CheckCanSpeicialHintClick() const { return canSpecialHintClick; }
    void ShowGuideSpecialHintDialog3();
    void ShowWeekendEventGuide2(int index);
    void HideGuideWeekendEventDialog1();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    // With the level's id as its tab.
    void Report(const char* statistic, std::optional<int> value = {}) const;
    void RefreshFreeProps();
    void OnPurchaseUpdate(bool removeAd, int addCoin, int skuIndex, bool userBuy);
    void OnADUpdate(int rewardVideoState, int bannerState, int bannerSize);

    void StartLevel(const Message& msg);
    void StartCrossword();
    void ClearLastLevel();
    void ShowScorePanel();
    void ShowPictures();
    void CheckLevelVersion(const LevelConfig& level);
    void ShowBrokenPuzzle(std::string_view fault);
    void Resume(ResumeKeys keys);
    void PayLevelScore(bool firstCompletion, bool wasUnlockedLevel);
    // Whether the piggy bank follows the level just completed.
    bool OpensPiggyBank(bool firstCompletion) const;
    Routine LeaveCompletedLevel(bool firstCompletion, std::string words);
    void ShowEventComplete();
    void RecordEventScore();
    void PayUnpaidEventCoins();
    // From the event's own artwork, when it has some.
    Dialog& ShowEventDialog(std::string_view name);

    bool ScoresCombos() const;
    const char* ScoreKey() const;
    void AddComboScore(int points);
    void UpdateScore(bool play);
    void UpdateOnePoint(int point);
    void SetComboColor(int comboCount);
    void ShowComboEffect(int bonus);
    void SaveNewExtraWords();
    void GetCurWordCount();
    void CheckExtraWord();
    void ShowExtraTip();
    void HideExtraTip() { extraTip->SetActive(false); }
    Routine BeginExtraLight(std::string word);
    Object& SendExtraLetter(char letter);
    void ShakeExtraWordsButton();
    void SendCoin(Vec2 from, int samplingRate, bool first, bool last);
    void OnAwingCoinReach(bool playSound, int entrance, bool lastCoin);

    void OpenShop(const char* entrance);
    void OnHintClick();
    void OnSuperHintClick();
    void OnSpecialHintClick();
    void ConfirmSpecialHint();
    void UpdateSuperFree(Object& button, bool hasFirstUse);
    void ShowFirstUseMarks();
    void StartAwingChestTimer();
    Routine WaitAndShowAwingChest(float waitTime);
    void ShowAwingChest(int levelId);
    void ShowAwingChestDialog(int entrance, AwingChestController& controler, int currentLevelId);
    void ReportChest(const char* statistic) const;
    void DestroyAwingChest();

    void ShowGuide();
    bool CanShowGuide() const { return IsVisible() && mHasPuzzle && !mLevelSwitching; }
    void OnGuideClosed();
    void ShowGuideNewPlayer();
    // Null when the guide was attached already, and has only been pushed again.
    Dialog* ShowSimpleGuide(const char* name, const char* seenKey);
    void ShowGuideProps();
    void ShowGuideSpecialWord();
    void SetGuideSpecialWordLayout(Dialog& dialog);
    void ShowGuideExtraWords();
    Routine PointAtProp(const char* guide, Ref<Dialog>& opened);
    bool IsSpecialHintGuideDue() const;
    void ShowGuideSpecialPropUnlock1();
    void ShowGuideSpecialHintDialog2();
    void ReplaceSpecialHintGuide(std::string_view name);
    void SpecialHintCanClick() { canSpecialHintClick = true; }
    void FinishSpecialHintGuide();
    void ShowGuideSuperPropUnlock();
    void ShowSuperHintIntroduction(bool locked);
    void ShowWeekendEventGuide1();

    // From the template.
    Ref<CrosswordPanel> m_Panel;
    Ref<Keyboard> m_Keyboard;
    LetterSprites m_LettersSprites;
    Ref<Text> m_CoinText;
    Ref<Object> m_CoinIcon;
    Ref<Object> scoreText;
    Ref<Object> m_Hint;
    Ref<Object> m_SuperHint;
    Ref<Object> m_SpecialHint;
    Ref<Object> m_GiftEntrance;
    Ref<Object> mExtraWords;
    Ref<Object> extraTip;
    Ref<Object> wallEffect1;
    Ref<Object> wallEffect2;
    Ref<Object> m_RewardWordBg;
    Ref<Object> m_RewardWord;
    Ref<ParticleSystem> fireEffect;
    SpritePtr compassSprite;
    SpritePtr eventGemSprite;
    TemplatePtr comboScoreEffect;
    TemplatePtr comboScoreEffectEvent;
    TemplatePtr m_letterEffect;
    TemplatePtr m_AwingCoin;
    TemplatePtr m_AwingChestTemplate;

    // The level. It has no chapter in the tournament.
    MiddleLevelRef mCurrentMiddleLevelConfig;
    int mCurrentLevelIndex = 0;
    int mCurrentLevelId = 0;
    bool mHasPuzzle = false;
    // The level's first moments, in which its guides have yet to open.
    bool _inStart = false;
    // From completion until the next level starts.
    bool mLevelSwitching = false;
    // How far a banner lifts the table and the board's foot; where the template puts them.
    // How far a banner lifts the whole table, or else the wheel alone.
    float mBannerLift = 0;
    float mBannerRise = 0;
    float mTableY = 0;
    float mBoardBottom = 0;
    float mAwingChestY = 0;

    // Combos. The score runs on from level to level.
    int m_Score = 0;
    int m_ComboCount = 0;

    // The level's extra words, and those of them that its completion will pay for.
    std::vector<std::string> mSelectedExtraWords;
    int mNewExtraWordCount = 0;
    int mNewExtraWordScore = 0;
    // The way to the next reward for extra words.
    int extraNum = 0;
    int extraTarget = 0;
    bool mExtraWordGuideShown = false;
    Job mHideExtraTip;

    bool mSpecialWordCoinCollected = false;
    // The board is full, and the level completes when the special word's last coin lands.
    bool mShouldCallOnPuzzleCompleted = false;

    bool _canSuperHint = false;
    Ref<AwingChestController> mAwingChest;
    Job mAwingChestRoutine;
    bool hasShowCheckOnWeekendEvent = false;

    // Guides that this level's start has scheduled and that have not closed yet.
    int showGuideCount = 0;
    Ref<Dialog> m_GuideSpecialHintDialog;
    Ref<Dialog> m_GuideSuperHintDialog;
    bool canSpecialHintClick = true;
    bool m_IsGuideWeekendEvent = false;
    Ref<Dialog> m_GuideWeekendEventDialog;
};

}  // namespace lexivo
