// The shop's products and buttons. Its carousel is in shop_main_gifts.cpp.
#include "store/shop_main.h"

#include "core/app_facade.h"
#include "core/prelude.h"
#include "core/ui/scroll_picker.h"
#include "store/ad_manager.h"
#include "store/awing_coin_controller.h"
#include "store/billing_manager.h"
#include "store/subscription_offer.h"

namespace lexivo {
namespace {

// How many coins are drawn in flight, whatever the size of the pack; the balance does not depend
// on it.
constexpr int kFlyingCoins = 5;

}  // namespace

void ShopMain::Bind(Fields& fields) {
    Dialog::Bind(fields);
    fields("StarterParkPurchased", StarterParkPurchased);
    fields("ButtonStarterPark", ButtonStarterPark);
    fields("RemovedAdsPurchased", RemovedAdsPurchased);
    fields("ButtonRemovedAds", ButtonRemovedAds);
    fields("m_GiftContent", m_GiftContent);
    fields("m_GiftScrollRect", m_GiftScrollRect);
    // The templates for levels 1 to 3 fill slots 0 to 2.
    fields("m_GrowthGiftLv1Template", m_GrowthGiftTemplates[0]);
    fields("m_GrowthGiftLv2Template", m_GrowthGiftTemplates[1]);
    fields("m_GrowthGiftLv3Template", m_GrowthGiftTemplates[2]);
    fields("m_CoinText", m_CoinText);
    fields("m_CoinIcon", m_CoinIcon);
    fields("m_AwingCoin", m_AwingCoin);
}

void ShopMain::OnCreate() {
    Dialog::OnCreate();
    // The listeners are in place before the queries go out, so that an update following them finds
    // the shop listening.
    BillingManager::AddPurchaseUpdateListener({this, &ShopMain::OnPurchaseUpdate});
    AdManager::AddADUpdateListener({this, &ShopMain::OnADUpdate});
    AppUtils::SendHostMessage(MsgCode::MSG_IAP_START_QUERY, BillingManager::STARTER_PACK_SKU_INDEX);
    AppUtils::SendHostMessage(MsgCode::MSG_IAP_START_QUERY, BillingManager::REMOVE_ADS_SKU_INDEX);
}

void ShopMain::OnShow() {
    AdManager::Shared().shopIsOpen = true;
    AdManager::hideBanner();
    // Armed here and not in OnTranslucentShow, so a purchase or subscription visit that cleared it
    // still counts when the shop is uncovered again.
    mShouldShowRewardVideoDialog = true;
    CheckGiftContent();
    UpdateCoins();
    UpdateSubscriptionButton();
    Child("Restore").SetActive(GameMain::GetDevice().isIphone);
}

void ShopMain::OnTranslucentShow() {
    AdManager::Shared().shopIsOpen = true;
    UpdateCoins();
    AdManager::hideBanner();
}

void ShopMain::OnExitAnimationStart() {
    AdManager::Shared().shopIsOpen = false;
}

// Covered by a screen, or closed along with the dialogs above it.
void ShopMain::OnHide() {
    AdManager::Shared().shopIsOpen = false;
}

void ShopMain::UpdateCoins() {
    m_CoinText->SetText(std::to_string(CoinUtil::GetCoins()));
}

void ShopMain::UpdateSubscriptionButton() {
    Child("btn_sub").SetActive(APPFacade::Instance().IsFromBuyChannel());
}

void ShopMain::OnClick(Object& button) {
    if (!CanClick()) return;
    const std::string& name = button.Name();
    if (name == "close") {
        OnBackPressed();
    } else if (name == "btn_sub") {
        OpenSubscription();
    } else if (name == "Restore") {
        AppUtils::SendHostMessage(MsgCode::MSG_IAP_RESTORE_PURCHASES);
    } else if (name.starts_with("button_")) {
        // The sku index comes from the button's tag, so product buttons need just the "button_"
        // prefix and a tag, and no branch of their own.
        Buy(SceneUtil::GetTagData(button));
    }
}

void ShopMain::OpenSubscription() {
    // A subscriber gets a warning, which closes on a click, in place of the offer. This path
    // leaves the video flag as it was, so closing the shop may still offer a video.
    if (BillingManager::IsInSubsciption()) {
        AppUtils::Upload103(StatCode::WORD_WARNING_SHOW, "", std::to_string(SubscriptionOffer::ENTRANCE_SHOP), 1);
        GeneralDialog::ShowGeneralDialog("SubscriptionWarning", *m_GameMain,
                                         {this, [](Dialog& warning, Object&) { warning.OnBackPressed(); }});
        return;
    }
    SubscriptionOffer::Open(SubscriptionOffer::ENTRANCE_SHOP);
    mShouldShowRewardVideoDialog = false;
}

void ShopMain::Buy(int skuIndex) {
    AppUtils::Upload101(StatCode::WORD_PAY_CLICK, "", "1", skuIndex);
    // The promotional gift's index marks its button and goes to a purchase call of its own,
    // without a look at the product table.
    if (skuIndex == BillingManager::PROMOTIONAL_GIFT_BUTTON_INDEX) {
        BillingManager::StartPurchasePromotionalGiftSku();
    } else {
        BillingManager::StartPurchaseSku(skuIndex, ProductTable::At(skuIndex).id, BillingManager::ITEM_TYPE_INAPP);
    }
    // Cleared as soon as a purchase is started, whatever comes of it, so leaving the shop
    // afterwards offers no video.
    mShouldShowRewardVideoDialog = false;
}

void ShopMain::OnBackPressed() {
    Dialog::OnBackPressed();
    AdManager::ShowBanner();
    // Read and cleared in one step, so that a second back press cannot offer the video again.
    if (!std::exchange(mShouldShowRewardVideoDialog, false)) return;
    AdManager::Instance()->showWatchVideoDialog(AdManager::VIDEO_ENTRANCE_SHOP,
                                                GameData::GetInstance().GetInt(KeyDef::GD_PLAYING_LEVEL_ID));
}

void ShopMain::OnPurchaseUpdate(bool /*removeAd*/, int addCoin, int skuIndex, bool /*userBuy*/) {
    // First, so that coins start from where their card ends up.
    Child("Content").SetLocalPosition({0, 0});
    // The two one-time products swap their buy button for a purchased mark, and coin packs stay on
    // sale. Whatever is neither is treated as a gift and taken out of the carousel.
    if (skuIndex == BillingManager::REMOVE_ADS_SKU_INDEX) {
        RemovedAdsPurchased->SetActive(true);
        ButtonRemovedAds->SetActive(false);
    } else if (skuIndex == BillingManager::STARTER_PACK_SKU_INDEX) {
        StarterParkPurchased->SetActive(true);
        ButtonStarterPark->SetActive(false);
        // An update that brings no coins still marks the card but starts no flight.
        if (addCoin > 0) FlyCoinsFrom("starter_pack");
    } else if (skuIndex >= BillingManager::FIRST_COIN_PACK_SKU_INDEX &&
               skuIndex <= BillingManager::LAST_COIN_PACK_SKU_INDEX) {
        // The card is found by the coins it pays, so 500 coins fly from "coin_500"; a pack's card
        // must be named after its reward.
        if (addCoin > 0) FlyCoinsFrom(fmt::format("coin_{}", addCoin));
    } else {
        RemoveBoughtGift(skuIndex);
    }
    UpdateSubscriptionButton();
    UpdateCoins();
}

void ShopMain::FlyCoinsFrom(std::string_view card) {
    // A purchase may be reported while the shop is covered. The flight is then left out, and the
    // caller still brings the counter up to date.
    if (!IsVisible()) return;
    CoinUtil::PlayAwingCoinAnim(Child(card), *m_CoinIcon, m_AwingCoin, kFlyingCoins,
                                {this, &ShopMain::OnAwingCoinReach}, AwingCoinController::AWING_COIN_LAYER_SHOP);
}

// The coins have been credited already; this only sounds and shakes the counter.
void ShopMain::OnAwingCoinReach(bool playSound, int entrance, bool /*lastCoin*/) {
    // Coins flown for another layer are ignored here. Adding 0 leaves the balance alone, so a pack
    // is not paid again as its coins land.
    if (entrance == AwingCoinController::AWING_COIN_LAYER_SHOP) CoinUtil::AddCoin(0, playSound, m_CoinText);
}

void ShopMain::OnADUpdate(int /*rewardVideoState*/, int /*bannerState*/, int /*bannerSize*/) {
    // The states passed in are not used; the counter is simply read again in case the balance has
    // changed.
    UpdateCoins();
}

}  // namespace lexivo
