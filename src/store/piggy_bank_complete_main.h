// The piggy bank itself. Once it holds enough, the player may empty it: for its plain coins, or by buying one of two
// offers that multiply them. Opened after a level, it leads on to the level-complete screen however it is closed.
#pragma once

#include <array>

#include "core/dialog.h"

namespace lexivo {

class MaskProgressBar;

class PiggyBankCompleteMain : public Dialog {
public:
    static constexpr int ENTRANCE_MAIN = 1;
    static constexpr int ENTRANCE_CROSSWORD = 2;

    void OnShow() override;
    void OnExitAnimationStart() override;
    bool HandleMessage(const Message& msg) override;
    void OnClick(Object& button) override;
    void OnBackPressed() override { Close(); }
    bool OnBannerChange(int bannerHeight) override;
    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    // Two offers until the first purchase, and two others ever after.
    static constexpr int kOffers = 4;
    static constexpr std::array<int, kOffers> TIMES{8, 45, 50, 150};
    // The coins that an offer is measured against.
    static constexpr std::array<int, kOffers> COINS_FULL{200, 600, 1250, 2000};

    void CheckPiggyBankState(int totalCoins);
    void ShowOffer(Object& item, int offer, int totalCoins);
    static void UpdateItem(Object& item, int times, int coins, int percent, int skuId);
    void ShowFullChoice();
    static void UpdateBuyItem(Object& item, int times, int skuId);

    void CollectFree(const Object& button);
    void Buy(int skuIndex) const;
    void OnPurchaseUpdate(bool removeAd, int addCoin, int skuIndex, bool userBuy);
    // Bought coins are credited whole, also past the cap.
    void PayOut(int coins, const Object& from, bool bought);

    void Close();
    void CompleteByInvoke();

    Ref<MaskProgressBar> m_ProgressBar;
    Ref<Object> m_EmptyState;
    Ref<Object> m_EnoughState;
    Ref<Object> m_FullState;
    Ref<Text> m_PopupCoinText;
    Ref<Object> m_PigTexture;
    Ref<Object> m_PigProgress;
    Ref<Object> m_PigFullChoice;
    Ref<Object> m_Coinfull;
    Ref<Object> m_Item1;
    Ref<Object> m_Item2;
    Ref<Object> m_BuyItem1;
    Ref<Object> m_BuyItem2;
    TemplatePtr m_AwingCoin;
    Ref<Text> m_CoinText;
    Ref<Object> m_CoinIcon;
    // What each offer promised when it was last shown; 0 for one that this run has not shown.
    std::array<int, kOffers> cur_Coins{};
    int entrance = 0;
    std::string selectedWordCache;
    // The bank has been emptied, and its coins are on their way.
    bool isCoinAniming = false;
    // As the template places the panel.
    float mPanelY = 0;
    float mPanelHeight = 0;
};

}  // namespace lexivo
