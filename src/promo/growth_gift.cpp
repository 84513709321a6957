#include "promo/growth_gift.h"

#include "core/prelude.h"
#include "promo/gift_util.h"
#include "store/billing_manager.h"

namespace lexivo {
namespace {

constexpr int kOfferDays = 2;

constexpr GrowthGift kGifts[] = {
    {3, GiftUtil::GROWTH_GIFT_LV3_START_LEVEL_ID, BillingManager::GROWTH_GIFT_LV3_SKU_INDEX,
     "UIRes/Gift/pack_button_3.99", "UIRes/Gift/offer_sydneyoperahouse", KeyDef::GD_GROWTH_GIFT_LV3_START_TIME,
     KeyDef::GD_GROWTH_GIFT_LV3_BUYED, KeyDef::GD_GROWTH_GIFT_LV3_DIALOG_SHOWN},
    {2, GiftUtil::GROWTH_GIFT_LV2_START_LEVEL_ID, BillingManager::GROWTH_GIFT_LV2_SKU_INDEX,
     "UIRes/Gift/pack_button_1.99", "UIRes/Gift/offer_eiffeltower", KeyDef::GD_GROWTH_GIFT_LV2_START_TIME,
     KeyDef::GD_GROWTH_GIFT_LV2_BUYED, KeyDef::GD_GROWTH_GIFT_LV2_DIALOG_SHOWN},
    {1, GiftUtil::GROWTH_GIFT_LV1_START_LEVEL_ID, BillingManager::GROWTH_GIFT_LV1_SKU_INDEX,
     "UIRes/Gift/pack_button_0.99", "UIRes/Gift/offer_statueofliberty", KeyDef::GD_GROWTH_GIFT_LV1_START_TIME,
     KeyDef::GD_GROWTH_GIFT_LV1_BUYED, KeyDef::GD_GROWTH_GIFT_LV1_DIALOG_SHOWN},
};

const GrowthGift* FirstThat(auto matches) {
    const auto found = std::ranges::find_if(kGifts, matches);
    return found == std::end(kGifts) ? nullptr : found;
}

std::optional<DateTime> StartTime(const GrowthGift& gift) {
    return DateTime::Parse(GameData::GetInstance().GetString(gift.startTimeKey));
}

}  // namespace

std::span<const GrowthGift> GrowthGift::All() {
    return kGifts;
}

const GrowthGift* GrowthGift::OfLevel(int level) {
    return FirstThat([level](const GrowthGift& gift) { return gift.level == level; });
}

const GrowthGift* GrowthGift::OfSku(int skuIndex) {
    return FirstThat([skuIndex](const GrowthGift& gift) { return gift.skuIndex == skuIndex; });
}

const GrowthGift* GrowthGift::Current() {
    return FirstThat([](const GrowthGift& gift) { return gift.TimeLeft().has_value(); });
}

void GrowthGift::Start() const {
    if (!StartTime(*this)) GameData::GetInstance().SetString(startTimeKey, engine::Now().Format());
}

std::optional<TimeSpan> GrowthGift::TimeLeft() const {
    const std::optional<DateTime> start = StartTime(*this);
    if (!start || GameData::GetInstance().GetBool(boughtKey)) return std::nullopt;
    const TimeSpan elapsed = engine::Now() - *start;
    const TimeSpan left = TimeSpan::FromDays(kOfferDays) - elapsed;
    if (elapsed < TimeSpan() || left < TimeSpan()) return std::nullopt;
    return left;
}

}  // namespace lexivo
