// The screen on which one day of the daily challenge is played: a letter board, a clock, a target score and three
// props. The player's first two dates are tutorials on fixed boards; on later ones a chest offers a free prop for a
// video.
//
// The class is spread over matrix_mode_main.cpp (the screen and its buttons), _game.cpp (a game from start to end),
// _score.cpp, _clock.cpp, _props.cpp, _chest.cpp and _guides.cpp.
#pragma once

#include "core/dialog.h"
#include "core/general_dialog.h"
#include "modes/daily/daily_rules.h"

namespace engine {
class InputField;
}

namespace lexivo {

class AwingChestController;
class FreePropAnimController;
class LetterMatrix;
class MaskProgressBar;

class MatrixModeMain : public LayerMain {
public:
    void StartGame(int dayHash);
    // Ends the first-game guide for good, and lets the game begin.
    void FinishGuide();

    void OnShow() override;
    void OnTranslucentShow() override;
    void OnTranslucentHide() override { mLayerPausing = true; }
    void OnHide() override;
    void OnAppResume(float pauseDuration) override;
    void OnAppPause() override;
    void OnClick(Object& button) override;
    bool HandleMessage(const Message& msg) override;
    void OnBackPressed() override;
    void OnCreate() override;
    bool OnBannerChange(int bannerHeight) override;

    void Bind(Fields& fields) override;
    void Expose(Methods& methods) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    // The values of the animators' parameter "state".
    enum CountDownState {
        COUNT_DOWN_NORMAL,
        COUNT_DOWN_REST_1_MIN,
        COUNT_DOWN_REST_5_SEC,
        COUNT_DOWN_TIME_UP,
        COUNT_DOWN_ADD_TIME
    };
    enum class PropState { TooFewCoins = 1, Available, Unavailable, PointedAt };

    // The props' usual pictures, in the folder of the general dialogs.
    static constexpr char kTimeIcon[] = "icon_time 1";
    static constexpr char kShuffleIcon[] = "icon_shuffle 1";
    static constexpr char kHintIcon[] = "icon_hint";

    struct Prop {
        int cost;
        Ref<Object> price;
        Ref<Object> icon;
        Ref<FreePropAnimController> badge;
        // The hint has none.
        Ref<Animator> animator;
    };

    // A game.
    DailyRules::Challenge ChooseChallenge(int dayHash);
    void ResetGame(float gameTime);
    void StartBoard();
    void ShowTargetDialog();
    void OnTargetDialogClick(Dialog& dialog, Object& button);
    int OnWordRemoved(const std::string& word);
    void OnLetterMatrixWordFailed(const std::string& word);
    void OnLetterMatrixStopFalling();
    void OnLetterMatrixNoHint();
    bool IsTargetReached() const { return mScore >= m_Challenge.targetScore; }
    void UpdateScoreBar();
    Routine GlideScoreBar(int from, int to);
    std::optional<int> ChoosePraise(const std::string& word);
    void ShowMotivateWord(const std::string& word);
    Routine ShowFinishButton();
    void ShowContinueDialog();
    void OnContinueDialogClick(Dialog& dialog, Object& button);
    void FinishEarly(const char* statistic);
    void OnCompleteAnimationEnd();
    void OnGameOver();
    void Report(const char* statistic, const std::string& object) const;
    void PlayFromTestPanel();

    // The clock.
    int WholeSeconds() const { return static_cast<int>(mRestTime); }
    void OnSecondPassed(int seconds);
    void UpdateTimeText();
    void SetCountDownState(CountDownState state);
    void AddTime();
    void OnAddTimeAnimationEnd();
    void OnTimeUpAnimationEnd();

    // Props and coins.
    void OnTimeClick();
    void OnShuffleClick();
    void OnHintClick();
    void ShowHint();
    bool PayFor(const Prop& prop);
    bool ConsumeCoin(int costCoin);
    void ShowShop();
    void ShowNormalProps();
    static void ShowProp(const Prop& prop, std::string_view icon, bool withPrice);
    // With the saved coins, or with what the player has left.
    void updatePropTextColor();
    void updatePropTextColor(int restCoin);
    void setPropTimeState(PropState state);
    void setPropShuffleState(PropState state);
    void ClearFreePropState();
    void OnPurchaseUpdate(bool removeAd, int addCoin, int skuIndex, bool userBuy);
    void OnRedeem(const std::string& type, int value);
    void UpdateCoinText();

    // The chest.
    void StartAwingChestTimer(int dayHash);
    Routine WaitAndShowAwingChest(float waitTime);
    void ShowAwingChest();
    void ShowAwingChestDialog(int entrance, AwingChestController& controler);
    void DestroyAwingChest();
    void OnADUpdate(int rewardVideoState, int bannerState, int bannerSize);
    void MakeFree(const Prop& prop, std::string_view icon);

    // The guides.
    void ShowNextGuide();
    void RepeatGuideStep();
    void OnGuideClick(Dialog& dialog, Object& button);
    void ShowGuideProp(int i);
    void ShowGuideProp1();
    void ShowGuideProp2();
    void ShowGuideProp3();
    Dialog& ShowPropsGuideDialog(std::string_view name, std::function<void()> onDone,
                                 std::initializer_list<std::string_view> doneButtons = {
                                     GeneralDialog::BUTTON_POSITIVE});
    void CountPropsGuideWord();
    bool IsShuffleHeldBack() const;
    // Dismisses the dialog, if it is open, and forgets it.
    static void Close(Ref<Dialog>& dialog);

    // In seconds.
    float gameTimeNormal = 180;
    float gameTimeGuide = 120;
    float m_PropAddTime = 60;

    Prop m_PropTime{.cost = 20};
    Prop m_PropShuffle{.cost = 10};
    Prop m_PropHint{.cost = 30};

    Ref<LetterMatrix> m_LetterMatrix;
    Ref<Text> m_ScoreText;
    Ref<Text> m_TargetScoreText;
    Ref<Text> m_RestTimeText;
    Ref<MaskProgressBar> m_ScoreBar;
    Ref<Animator> m_CountDownAnimator;
    Ref<Object> m_TimeUpAnimator;
    Ref<Object> m_RewardWordBg;
    Ref<Object> m_RewardWord;
    Ref<ParticleSystem> m_Particle;
    Ref<Object> m_CoinIcon;
    Ref<Text> m_CoinText;
    TemplatePtr m_AwingCoin;
    TemplatePtr m_AwingChest;
    Ref<Object> m_FinishButton;
    Ref<Object> m_TargetComplete;
    Ref<Object> m_MoveStar;
    Ref<engine::InputField> m_SeedText;

    // Where the template puts the props, without a banner.
    float mPropsY = 0;

    // Of the present game.
    int mDayHash = 0;
    DailyRules::Challenge m_Challenge{};
    int mScore = 0;
    float mRestTime = 0;
    // The clock stands still while it shows the time being added.
    bool m_AddingTime = false;
    bool mUseTimeProp = false;
    bool mGameOver = false;
    bool mLayerPausing = false;
    bool mAppPausing = false;
    bool mTargetDialogShown = false;
    // Clicks and the back key are taken.
    bool mIsEnterGame = false;
    bool mHasPlayTargetMusic = false;
    Job m_ScoreGlide;
    Job m_FinishButtonEntrance;

    bool mGuideOn = false;
    int mGuideState = 0;
    Ref<Dialog> mGuideDialog;

    bool mShowGuideProps = false;
    bool mFreeShuffleProps = false;
    bool mFreeHintProps = false;
    int mPropGuideSuccessWord = 0;
    Ref<Dialog> GuideProps1;
    Ref<Dialog> GuideProps2;
    Ref<Dialog> GuideProps3;

    bool mAwingChestEnable = false;
    Ref<AwingChestController> mAwingChest;

    // These run on from game to game.
    bool mFirstSelectWord = true;
    bool mHasShowLast10seconds = false;
    int mCorrectWordSuccessive = 0;
};

}  // namespace lexivo
