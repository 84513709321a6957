// Purchases. The subscription's life and its rewards are in billing_manager_subscription.cpp.
#include "store/billing_manager.h"

#include "core/outside_counts.h"
#include "core/prelude.h"
#include "promo/gift_util.h"
#include "promo/promotional_gift.h"
#include "store/ad_manager.h"
#include "store/prop_util.h"

namespace lexivo {
namespace {

// Sku indexes lie below this.
constexpr int kSkuIndexLimit = 64;
// Up to here a row says what its product grants. The later ones are subscriptions and the piggy bank's offers.
constexpr int kLastPlainProduct = BillingManager::GROWTH_GIFT_LV3_SKU_INDEX;
constexpr int kOwned = 1;
constexpr std::array kGrowthGiftKeys{KeyDef::GD_GROWTH_GIFT_LV1_BUYED, KeyDef::GD_GROWTH_GIFT_LV2_BUYED,
                                     KeyDef::GD_GROWTH_GIFT_LV3_BUYED};

// Set from the start of a purchase until it has been paid out. The store also reports products as owned that were
// paid out long ago, and may report a new one only after a restart.
std::string StartedPurchaseKey(int skuIndex) {
    return KeyDef::GD_PURCHASE_STARTED_ + std::to_string(skuIndex);
}

// The id outranks the index that came with it.
std::optional<int> FindProduct(int reportedIndex, std::string_view sku) {
    const int index =
        ProductTable::At(reportedIndex).id == sku ? reportedIndex : ProductTable::IndexOf(sku).value_or(reportedIndex);
    if (index < 0 || index >= kSkuIndexLimit) return std::nullopt;
    return index;
}

void SetAdsRemoved(bool removed) {
    BillingManager::Shared().m_RemovedAd = removed;
    GameData::GetInstance().SetBool(KeyDef::GD_REMOVE_ADS, removed);
    if (removed) AdManager::hideBanner();
}

void TellListeners(int addCoin, int skuIndex, bool userBuy) {
    const BillingManager::State& state = BillingManager::Shared();
    state.mPurchaseUpdateListeners.Notify(state.m_RemovedAd, addCoin, skuIndex, userBuy);
}

void ReportPurchase(const std::string& entrance, int tab) {
    const int level = GameData::GetInstance().GetInt(KeyDef::GD_UNLOCKED_LEVEL_ID);
    AppUtils::Upload101(StatCode::WORD_PAY_BUY, std::to_string(level), entrance, tab);
}

void OnBuyPromotionalGift() {
    if (PromotionalGift::IsBuyed()) return;
    const PromotionalGift::Pack& gift = PromotionalGift::GetPack();
    GameData& data = GameData::GetInstance();
    if (gift.m_Remove) SetAdsRemoved(true);
    OutsideCounts::CreditPurchase(gift.m_CoinAdd);
    data.SetString(KeyDef::GD_LAST_PROMOTIONAL_GIFT_BUY_NAME, gift.m_GiftId);
    for (const auto& [count, type] : {std::pair{gift.m_HintAdd, PropUtil::kHint},
                                      {gift.m_DiscoballAdd, PropUtil::kSuperHint},
                                      {gift.m_MagicwandAdd, PropUtil::kSpecialHint}}) {
        if (count > 0) PropUtil::AddFreePropCount(nullptr, count, type);
    }
    GiftUtil::Instance().HidePromotionalGiftDialog();
    TellListeners(gift.m_CoinAdd, BillingManager::PROMOTIONAL_GIFT_INDEX, true);
    ReportPurchase(std::to_string(BillingManager::ENTRANCE_GIFT_DIALOG), BillingManager::PROMOTIONAL_GIFT_BUTTON_INDEX);
}

}  // namespace

void BillingManager::Bind(Fields& fields) {
    fields("m_GameMain", m_GameMain);
}

void BillingManager::Expose(Methods& methods) {
    methods.Add("HandleMessage", this, &BillingManager::HandleMessage);
}

void BillingManager::OnCreate() {
    QueryAll();
}

void BillingManager::QueryAll() {
    for (int index = 0; const Product& product : ProductTable::All())
        AppUtils::SendHostMessage(MsgCode::MSG_IAP_START_QUERY, index++, 0, product.id);
}

void BillingManager::OnStart() {
    Shared().m_RemovedAd = GameData::GetInstance().GetBool(KeyDef::GD_REMOVE_ADS);
}

bool BillingManager::isRemovedAd() {
    return Shared().m_RemovedAd || GameData::GetInstance().GetBool(KeyDef::GD_REMOVE_ADS) || IsInSubsciption();
}

void BillingManager::StartPurchaseSku(int skuIndex, const std::string& sku, int itemType) {
    GameData::GetInstance().SetBool(StartedPurchaseKey(skuIndex), true);
    AppUtils::SendHostMessage(MsgCode::MSG_GP_START_PURCHASE, skuIndex, itemType, sku);
}

void BillingManager::StartPurchasePromotionalGiftSku() {
    AppUtils::SendHostMessage(MsgCode::MSG_GP_START_PURCHASE, PROMOTIONAL_GIFT_INDEX, ITEM_TYPE_INAPP,
                              PromotionalGift::GetPack().m_SkuId);
}

void BillingManager::HandleMessage(const std::string& msgString) {
    const std::optional<Message> msg = Message::Obtain(msgString);
    if (!msg) return;
    switch (msg->what) {
        case MsgCode::MSG_IAP_NOTIFY_PURCHASE_TO_HOLVEN: return msg->arg2 == kOwned ? OnOwned(*msg) : OnNotOwned(*msg);
        case MsgCode::MSG_IAP_UPLOAD_PURCHASES: return ReportPurchase("", msg->arg1);
        case MsgCode::MSG_IAP_CLEAN_REMOVE_ADS: return SetAdsRemoved(false);
    }
}

void BillingManager::OnOwned(const Message& notice) {
    // The pack need not be ready: after a restart its notice can come while its artwork is still being checked.
    if (!notice.extra.empty() && notice.extra == PromotionalGift::GetPack().m_SkuId) return OnBuyPromotionalGift();
    if (const std::optional<int> index = FindProduct(notice.arg1, notice.extra)) GrantProduct(*index);
}

// Only the end of the running subscription matters. Its notice reads "<id>|<end in milliseconds>".
void BillingManager::OnNotOwned(const Message& notice) {
    const std::vector<std::string> parts = engine::Split(notice.extra, '|');
    const std::optional<int64_t> endMillis = parts.size() > 1 ? engine::ParseLong(parts[1]) : std::nullopt;
    if (!endMillis || !IsInSubsciption()) return;
    if (FindProduct(notice.arg1, parts[0]) == GameData::GetInstance().GetInt(KeyDef::GD_SUBSCRIBED_SKU_INDEX))
        EndSubscription(*endMillis);
}

void BillingManager::GrantProduct(int skuIndex) {
    GameData& data = GameData::GetInstance();
    const bool userBuy = data.GetBool(StartedPurchaseKey(skuIndex));
    int addCoin = 0;
    if (skuIndex <= kLastPlainProduct) {
        const Product& product = ProductTable::At(skuIndex);
        if (product.removesAds) SetAdsRemoved(true);
        if (userBuy) addCoin = product.reward;
        OutsideCounts::CreditPurchase(addCoin);
    }
    if (skuIndex >= GROWTH_GIFT_LV1_SKU_INDEX && skuIndex <= GROWTH_GIFT_LV3_SKU_INDEX) {
        data.SetBool(kGrowthGiftKeys[skuIndex - GROWTH_GIFT_LV1_SKU_INDEX], true);
        GiftUtil::Instance().HideGrowthGiftDialog();
    }
    if (IsSubscription(skuIndex)) StartSubscription(skuIndex);
    TellListeners(addCoin, skuIndex, userBuy);
    data.DeleteKey(StartedPurchaseKey(skuIndex));
}

}  // namespace lexivo
