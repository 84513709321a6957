// Follows a newly completed level: it changes the level's score into coins, drops them into the piggy bank, and then
// opens the bank. Everything is saved before the show begins. The dialog has no buttons and ignores the back key.
#pragma once

#include "core/dialog.h"

namespace lexivo {

class MaskProgressBar;

class PiggyBankDialogMain : public Dialog {
public:
    void OnShow() override;
    void OnExitAnimationStart() override;
    bool HandleMessage(const Message& msg) override;
    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void ChangeRate();
    void UpdateScoreAndCoin();
    void UpdateCoinText();
    void UpdateScoreText();

    Routine StartChangePointsToCoins();
    Routine FlyStar();
    Routine CountScoreDown();
    Routine DropCoins();
    Routine ShowPiggyAnim();
    Routine StartPiggyCoinSound();
    std::vector<Vec2> StarPath() const;
    static void PlayMoveStarSound();

    void Close();
    void CompleteByInvoke();

    Ref<Animator> m_PiggyAnimator;
    Ref<MaskProgressBar> m_ProgressBar;
    Ref<Text> m_ScoreText;
    Ref<Text> m_CoinText;
    Ref<Text> m_PopupCoinText;
    // Points still to convert, and the coins converted so far.
    int m_ScorePoints = 0;
    int m_CoinNum = 0;
    // What the bank held before this level, and the converted coins that do not fit.
    int m_TotalCoins = 0;
    int m_ExtraCoins = 0;
    Ref<ParticleSystem> m_CoinEmitter;
    int mCurrentLevelId = 0;
    // Points for a coin.
    int m_Rate = 0;
    Ref<Object> m_FullCoin;
    Ref<Object> m_MoveStar;
    Vec2 m_OldPos{0};
    // Passed on to the level-complete screen.
    std::string selectedWordCache;
};

}  // namespace lexivo
