// The layer "Complete", which follows every level of the catalogue. It counts up the score and the chapter's progress,
// pays the level's coins, and leads on to the next level or, once each, to the guide of a newly unlocked mode.
#pragma once

#include <vector>

#include "core/dialog.h"
#include "levels/level_config.h"

namespace lexivo {

class CompleteMain : public LayerMain {
public:
    // The coins of the last chapter finished, when the game ended before this screen could pay them (during the piggy
    // bank that comes first, say). They count as paid from now on; the caller credits them.
    static int TakeUnpaidChapterCoins();

    void OnShow() override;
    void OnClick(Object& button) override;
    bool HandleMessage(const Message& msg) override;
    void OnBackPressed() override {}
    bool OnBannerChange(int bannerHeight) override;
    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    // The result.
    void ShowResult();
    void AddChest(const MiddleLevelConfig& chapter);
    Routine UpdateScoreText();
    void UpdateComplete();
    void ShowProgressText(int completed);
    void ShowBtn();

    // The coins.
    bool IsCoinRewardPaid() const;
    void ShowAddCoinAnim();
    // Pays `amount` from `from`, and marks the level's own coins paid, all in this frame.
    void addCollectCoin(const Object& from, int amount, Callback<> onPaid = {});
    void collectPlayNextLevel();
    void UpdateCoins();
    void OnADUpdate(int rewardVideoState, int bannerState, int bannerSize);
    void OnPurchaseUpdate(bool removeAd, int addCoin, int skuIndex, bool userBuy);

    // Where the screen leads.
    static bool hasGuideDailyChallenge();
    void OnNext();
    void OnDailyGuideClick(Dialog& dialog, Object& button);
    void ShowDictionary(const std::string& word);
    void ShowGuideRate();
    void CheckSubscription();
    void ShowFortello();

    Ref<Text> m_ScoreText;
    Ref<Text> m_CoinText;
    Ref<Object> m_CoinIcon;
    Ref<ParticleSystem> m_Blast;
    TemplatePtr m_ChestTemplate;
    TemplatePtr m_AwingCoin;

    int levelId = 0;
    int levelCoin = 0;
    // The chapter's completed levels, and all of them.
    int progress = 0;
    int levelCount = 1;
    // The level's words, joined by "|".
    std::string selectedWordCache;
    std::vector<Ref<Object>> m_Chests;
    // The video's bonus has been paid in this show.
    bool isAfterVideo = false;
    // A result has come while the screen's push was still waiting its turn.
    bool m_ResultIsWaiting = false;
    // As the template places them, and how far the taller of the two sets of buttons reaches above their middle.
    float mAwardY = 0;
    float mTripY = 0;
    float mButtonsY = 0;
    float mButtonsReach = 0;
};

}  // namespace lexivo
