// The shop: the starter pack, the removal of adverts, coin packs, a carousel of the gifts on offer, and the way to the
// subscription. A player who leaves without having tried any of them is offered a video for coins.
//
// A buy button's name begins with "button_" and its tag number is the sku index. A coin pack's card is named "coin_"
// and its amount.
#pragma once

#include <array>

#include "core/dialog.h"

namespace lexivo {

class ScrollPicker;
struct GrowthGift;

class ShopMain : public Dialog {
public:
    void OnShow() override;
    void OnTranslucentShow() override;
    void OnExitAnimationStart() override;
    void OnHide() override;
    void OnClick(Object& button) override;
    void OnBackPressed() override;
    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    static constexpr int kGrowthGifts = 3;

    void UpdateCoins();
    void UpdateSubscriptionButton();
    void OpenSubscription();
    void Buy(int skuIndex);

    void OnPurchaseUpdate(bool removeAd, int addCoin, int skuIndex, bool userBuy);
    void FlyCoinsFrom(std::string_view card);
    void OnAwingCoinReach(bool playSound, int entrance, bool lastCoin);
    void OnADUpdate(int rewardVideoState, int bannerState, int bannerSize);

    // The carousel. Each check says whether it has left something in it.
    void CheckGiftContent();
    bool CheckPromotionalGift();
    bool CheckGrowthGift();
    bool CheckGrowthGift(const GrowthGift& gift);
    Object& AddGiftItem(const TemplatePtr& itemTemplate, std::string_view button);
    void RemoveBoughtGift(int skuIndex);
    // Has the carousel take stock of its items.
    void test();

    Ref<Object> StarterParkPurchased;
    Ref<Object> ButtonStarterPark;
    Ref<Object> RemovedAdsPurchased;
    Ref<Object> ButtonRemovedAds;
    Ref<Object> m_GiftContent;
    Ref<ScrollPicker> m_GiftScrollRect;
    // By step, the first first.
    std::array<TemplatePtr, kGrowthGifts> m_GrowthGiftTemplates;
    std::array<Ref<Object>, kGrowthGifts> mGrowthGifts;
    Ref<Object> mPromotionalGiftItem;
    Ref<Text> m_CoinText;
    Ref<Object> m_CoinIcon;
    TemplatePtr m_AwingCoin;
    bool mShouldShowRewardVideoDialog = true;
};

}  // namespace lexivo
