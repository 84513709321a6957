// The shop's carousel, which holds an item for each gift that is on offer.
#include "core/prelude.h"
#include "core/ui/scroll_picker.h"
#include "promo/gift_util.h"
#include "promo/growth_gift.h"
#include "promo/promotional_gift.h"
#include "store/billing_manager.h"
#include "store/shop_main.h"

namespace lexivo {
namespace {

// In seconds.
constexpr double kCarouselDelay = 0.5;
constexpr double kPauseAfterPurchase = 1;

// Destroys the item at once if there is one. The reference itself is not reset here, so the checks
// count on it testing false afterwards, which is what lets a later check add the item again.
void Remove(const Ref<Object>& item) {
    if (item) item->DestroyNow();
}

}  // namespace

void ShopMain::CheckGiftContent() {
    const bool promotion = CheckPromotionalGift();
    // The promotion is checked first because this call also arranges its item among the others.
    // Both results are taken before they are combined, so neither check is skipped when the other
    // finds something.
    const bool growth = CheckGrowthGift();
    m_GiftScrollRect->GetObject().SetActive(promotion || growth);
    m_GiftContent->SetActive(promotion || growth);
}

bool ShopMain::CheckPromotionalGift() {
    const PromotionalGift& promotion = PromotionalGift::getInstance();
    if (!PromotionalGift::CanShow()) {
        Remove(mPromotionalGiftItem);
    } else if (mPromotionalGiftItem) {
        promotion.refreshShopItemTimeLeft(*mPromotionalGiftItem);
    } else if (const TemplatePtr itemTemplate = promotion.LoadPromotionalGiftShopItemTemplate()) {
        mPromotionalGiftItem = AddGiftItem(itemTemplate, "button_promotional_gift");
    }
    return static_cast<bool>(mPromotionalGiftItem);
}

bool ShopMain::CheckGrowthGift() {
    bool anyShown = false;
    for (const GrowthGift& gift : GrowthGift::All()) anyShown |= CheckGrowthGift(gift);
    // Each move puts an item ahead of those moved before it, so the order from the front is step
    // 1, step 2, the promotion, step 3, without the absent ones.
    for (const Ref<Object>& item : {mGrowthGifts[2], mPromotionalGiftItem, mGrowthGifts[1], mGrowthGifts[0]}) {
        if (item) item->MoveToFront();
    }
    CallLater(kCarouselDelay, [this] { test(); });
    return anyShown;
}

bool ShopMain::CheckGrowthGift(const GrowthGift& gift) {
    const GameData& data = GameData::GetInstance();
    const std::string timeText = GiftUtil::getInstance().GetGrowthGiftTimeText(true, gift.level);
    // Levels count from 1, so level 1 uses slot 0; a level outside 1 to 3 makes at() throw.
    const TemplatePtr& itemTemplate = m_GrowthGiftTemplates.at(gift.level - 1);
    Ref<Object>& item = mGrowthGifts.at(gift.level - 1);
    const bool reached = data.GetInt(KeyDef::GD_LAST_LEVEL_ID) >= gift.startLevelId;
    // An empty time text counts as not on offer, and so does a missing template. An item left from
    // an earlier check is taken out too, so the carousel follows the saved state.
    if (!reached || timeText.empty() || data.GetBool(gift.boughtKey) || !itemTemplate) {
        Remove(item);
        return false;
    }
    if (!item) item = AddGiftItem(itemTemplate, "button_growth_lv1");
    SceneUtil::SetText(item->Descendant("lv1_time_text"), timeText);
    item->Descendant("timer").RebuildLayout();
    return true;
}

Object& ShopMain::AddGiftItem(const TemplatePtr& itemTemplate, std::string_view button) {
    Object& item = Instantiate(itemTemplate, *m_GiftContent);
    // The promotion's item is downloaded, and a faulty one must not keep the shop from opening.
    if (Object* buy = item.TryDescendant(button)) SceneUtil::AttachTapoButton(*buy, {this, &ShopMain::OnClick});
    return item;
}

void ShopMain::RemoveBoughtGift(int skuIndex) {
    if (const GrowthGift* gift = GrowthGift::OfSku(skuIndex)) {
        Remove(mGrowthGifts.at(gift->level - 1));
        // Saved so that the check a second later, and those after it, do not add the gift again.
        GameData::GetInstance().SetBool(gift->boughtKey, true);
    } else if (skuIndex == BillingManager::PROMOTIONAL_GIFT_INDEX) {
        Remove(mPromotionalGiftItem);
    } else {
        return;
    }
    CallLater(kPauseAfterPurchase, [this] { CheckGiftContent(); });
}

void ShopMain::test() {
    m_GiftScrollRect->OnContentChange();
}

}  // namespace lexivo
