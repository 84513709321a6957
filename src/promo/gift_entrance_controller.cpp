// The badge and its turns. The dialogs are in gift_entrance_controller_dialogs.cpp.
#include "promo/gift_entrance_controller.h"

#include "core/app_facade.h"
#include "core/prelude.h"
#include "promo/gift_count_down.h"
#include "promo/growth_gift.h"
#include "promo/promotional_gift.h"
#include "store/billing_manager.h"
#include "store/subscription_offer.h"

namespace lexivo {
namespace {

constexpr double kPromotionalDialogDelay = 1;
// The length of the animator's state "Out".
constexpr double kBadgeExitTime = 2;

int UnlockedLevel() {
    return GameData::GetInstance().GetInt(KeyDef::GD_UNLOCKED_LEVEL_ID);
}

bool OffersSubscription() {
    return UnlockedLevel() >= GiftUtil::SUBSCRIPTION_MIN_LEVEL_ID && !BillingManager::IsInSubsciption() &&
           APPFacade::Instance().IsFromBuyChannel();
}

int KindAt(int index) {
    return GiftUtil::getInstance().GIFT_ENTRANCE_ORDER_LIST.at(index);
}

}  // namespace

void GiftEntranceController::Bind(Fields& fields) {
    fields("m_Entrance", m_Entrance);
    fields("m_EntranceAnimator", m_EntranceAnimator);
    fields("m_EntranceChangeInterval", m_EntranceChangeInterval);
    fields("m_GrowthDialogTemplate", m_GrowthDialogTemplate);
    fields("m_GrowthEntranceTemplates", m_GrowthEntranceTemplates);
    fields("m_SubsEntranceTemplate", m_SubsEntranceTemplate);
}

void GiftEntranceController::OnCreate() {
    PromotionalGift::AddPromotionalGiftListener({this, &GiftEntranceController::OnPromotionalGiftUpdate});
    BillingManager::AddPurchaseUpdateListener({this, &GiftEntranceController::OnPurchaseUpdate});
}

void GiftEntranceController::OnStart() {
    GiftUtil::getInstance(this).AddGiftListener(*this);
}

void GiftEntranceController::OnShow() {
    GiftUtil::getInstance().SetGrowthGiftId(GetCurrentShowGrowthLv());
    AbandonChange();
    UpdateEntranceImmediately(GiftUtil::getInstance().mNowEntranceIndex);
    CallLater(kPromotionalDialogDelay, ActiveShowPromotionalDialog);
}

void GiftEntranceController::OnClick(Object& button) {
    const std::string& name = button.Name();
    if (name == "gift_entrance(Clone)") {
        ShowPromotionalGiftDialog();
    } else if (name == "growth_gift_entrance(Clone)" || name.starts_with("gift_entrance_")) {
        ShowGrowthGiftDialog();
    } else if (name == "subs_entrance(Clone)") {
        AppUtils::Upload103(StatCode::WORD_SUBSCRIPTION_VIP_CLICK, "", "", UnlockedLevel());
        SubscriptionOffer::Open(SubscriptionOffer::ENTRANCE_FIX);
    }
}

int GiftEntranceController::GetCurrentShowGrowthLv() {
    const GrowthGift* gift = GrowthGift::Current();
    return gift ? gift->level : GiftUtil::ENTRANCE_INDEX_NONE;
}

std::string GiftEntranceController::GetGrowthGiftTimeText(bool isdialog, int index) {
    const GrowthGift* gift = GrowthGift::OfLevel(index);
    const std::optional<TimeSpan> left = gift ? gift->TimeLeft() : std::nullopt;
    if (!left) return "";
    constexpr auto kUnits = GiftCountDown::Units::DaysAndHours;
    return isdialog ? GiftCountDown::ForDialog(*left, kUnits) : GiftCountDown::ForBadge(*left, kUnits);
}

// Null when that kind has nothing to offer.
TemplatePtr GiftEntranceController::GetEntranceTemplate(int kind) {
    if (kind == GiftUtil::ENTRANCE_INDEX_NONE) return nullptr;
    if (kind == GiftUtil::ENTRANCE_INDEX_SUBS) return OffersSubscription() ? m_SubsEntranceTemplate : nullptr;

    const bool promotional = kind == GiftUtil::ENTRANCE_INDEX_PROMOTIONAL;
    if (promotional && !m_PromotionalGiftEntranceTemplate && PromotionalGift::CanShow())
        m_PromotionalGiftEntranceTemplate = PromotionalGift::getInstance().LoadPromotionalGiftEntranceTemplate();
    UpdateEntranceTimeText();
    if (promotional) return m_PromotionalGiftEntranceTemplate;
    return kind == GetCurrentShowGrowthLv() ? m_GrowthEntranceTemplates.at(kind - 1) : nullptr;
}

// The texts go into the templates, so a badge shows the time that was left when it came in.
void GiftEntranceController::UpdateEntranceTimeText() {
    if (const GrowthGift* gift = GrowthGift::Current()) {
        Object& badge = m_GrowthEntranceTemplates.at(gift->level - 1)->Root();
        SceneUtil::SetText(badge.Descendant("text"), GetGrowthGiftTimeText(false, gift->level));
    }
    if (m_PromotionalGiftEntranceTemplate)
        PromotionalGift::getInstance().refreshEntranceTimeLeft(m_PromotionalGiftEntranceTemplate->Root());
}

bool GiftEntranceController::CheckUpdateGiftEntranceInterval(DateTime time) const {
    return mLastUpdateEntranceTime.AddSeconds(m_EntranceChangeInterval) <= time && !m_Change.IsPending();
}

void GiftEntranceController::UpdateEntranceImmediately(int index) {
    mEntranceIndexToChange = index;
    if (KindAt(index) == mCurGiftId || !GetEntranceTemplate(KindAt(index))) return;
    NoteChange();
    PlaceBadge();
}

void GiftEntranceController::UpdateEntrance(int startIndex, bool next) {
    const int slots = static_cast<int>(GiftUtil::getInstance().GIFT_ENTRANCE_ORDER_LIST.size());
    if (startIndex != kSameIndex) mEntranceIndexToChange = startIndex;
    if (!next) --mEntranceIndexToChange;
    for (int tried = 0; tried < slots; ++tried) {
        mEntranceIndexToChange = (mEntranceIndexToChange + 1) % slots;
        if (UpdateEntranceTemplate()) return;
    }
}

// Whether a change has begun.
bool GiftEntranceController::UpdateEntranceTemplate() {
    const int kind = KindAt(mEntranceIndexToChange);
    if (!m_Entrance->IsActive() || kind == mCurGiftId || m_Change.IsPending() || !GetEntranceTemplate(kind))
        return false;
    m_Change = StartRoutine(ChangeEntranceRoutine());
    return true;
}

Routine GiftEntranceController::ChangeEntranceRoutine() {
    NoteChange();
    if (mLastEntranceObject) {
        m_EntranceAnimator->SetTrigger("Out");
        co_await Seconds(kBadgeExitTime);
    }
    PlaceBadge();
}

// A change that is cut short leaves the old badge, which must then count as the one shown.
void GiftEntranceController::AbandonChange() {
    if (m_Change.IsPending()) m_EntranceAnimator->Play("rest");
    m_Change.Cancel();
    mCurGiftId = m_PlacedKind;
}

void GiftEntranceController::NoteChange() {
    mLastUpdateEntranceTime = engine::Now();
    mCurGiftId = KindAt(mEntranceIndexToChange);
    GiftUtil::getInstance().mNowEntranceIndex = mEntranceIndexToChange;
}

// The offer may have been bought while the old badge was leaving.
void GiftEntranceController::PlaceBadge() {
    RemoveBadge();
    if (const TemplatePtr badge = GetEntranceTemplate(mCurGiftId)) {
        mLastEntranceObject = Instantiate(badge, *m_Entrance);
        SceneUtil::AttachTapoButton(*mLastEntranceObject, {this, &GiftEntranceController::OnClick});
        m_PlacedKind = mCurGiftId;
    }
    mCurGiftId = m_PlacedKind;
    m_EntranceAnimator->SetTrigger("In");
}

void GiftEntranceController::RemoveBadge() {
    if (mLastEntranceObject) mLastEntranceObject->DestroyNow();
    m_PlacedKind = GiftUtil::ENTRANCE_INDEX_NONE;
}

// Takes away a badge whose offer is over, and says whether there was one.
bool GiftEntranceController::WithdrawStaleBadge() {
    if (!mLastEntranceObject || GetEntranceTemplate(m_PlacedKind)) return false;
    RemoveBadge();
    AbandonChange();
    return true;
}

void GiftEntranceController::OnUpdateTimeText() {
    UpdateEntranceTimeText();
    if (WithdrawStaleBadge()) UpdateEntrance(kSameIndex, true);
}

void GiftEntranceController::OnPromotionalGiftUpdate(int timeState) {
    if (!m_PromotionalGiftEntranceTemplate) return UpdateEntrance(kSameIndex, true);
    if (timeState != PromotionalGift::TIME_UP && PromotionalGift::CanShow()) return;
    m_PromotionalGiftEntranceTemplate = nullptr;
    if (WithdrawStaleBadge()) UpdateEntrance(kSameIndex, true);
}

void GiftEntranceController::OnPurchaseUpdate(bool /*removeAd*/, int /*addCoin*/, int skuIndex, bool userBuy) {
    if (!userBuy) return;
    if (skuIndex == BillingManager::PROMOTIONAL_GIFT_INDEX) return OnPromotionalGiftUpdate(PromotionalGift::TIME_NULL);
    if (const GrowthGift* gift = GrowthGift::OfSku(skuIndex)) GameData::GetInstance().SetBool(gift->boughtKey, true);
    if (WithdrawStaleBadge()) UpdateEntrance(GiftUtil::kGrowthSlot, false);
}

}  // namespace lexivo
