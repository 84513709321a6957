#include "promo/gift_util.h"

#include "core/prelude.h"
#include "promo/gift_entrance_controller.h"
#include "promo/growth_gift.h"

namespace lexivo {
namespace {

constexpr double kTickSeconds = 5;
constexpr double kGrowthDialogDelay = 1;

}  // namespace

GiftUtil& GiftUtil::getInstance(GiftEntranceController* controller) {
    GiftUtil& util = Instance();
    if (!util.mGiftEntranceController) util.mGiftEntranceController = controller;
    return util;
}

void GiftUtil::AddGiftListener(OnGiftEntranceUpdateListener& listener) {
    std::erase(mGiftEntranceChangeListeners, nullptr);
    mGiftEntranceChangeListeners.emplace_back(listener);
}

void GiftUtil::RemoveGiftListener(const OnGiftEntranceUpdateListener& listener) {
    std::erase_if(mGiftEntranceChangeListeners, [&listener](const auto& entry) { return entry.Get() == &listener; });
}

// Over a copy, so that a listener may join or leave while the others are told.
template <class Tell>
void GiftUtil::TellListeners(Tell tell) const {
    for (const auto listeners = mGiftEntranceChangeListeners; const auto& listener : listeners) {
        if (listener) tell(*listener);
    }
}

void GiftUtil::OnStart() {
    StartRoutine(Rotate());
}

Routine GiftUtil::Rotate() {
    DateTime lastTextRefresh = engine::Now();
    for (;;) {
        co_await Seconds(kTickSeconds);
        const DateTime now = engine::Now();
        TellListeners([now](OnGiftEntranceUpdateListener& listener) {
            if (listener.CheckUpdateGiftEntranceInterval(now)) listener.OnUpdateGiftEntrance(true);
        });
        if (now < lastTextRefresh.AddSeconds(CHANGE_TIME_TEXT_INTERVAL_TIME)) continue;
        TellListeners([](OnGiftEntranceUpdateListener& listener) { listener.OnUpdateTimeText(); });
        lastTextRefresh = now;
    }
}

void GiftUtil::CheckGrowthGift(int levelId) {
    for (const GrowthGift& gift : GrowthGift::All()) {
        if (levelId < gift.startLevelId) continue;
        gift.Start();
        if (levelId != gift.startLevelId || !mGiftEntranceController) continue;
        if (gift.TimeLeft() && !GameData::GetInstance().GetBool(gift.dialogShownKey)) {
            SetGrowthGiftId(gift.level);
            CallLater(kGrowthDialogDelay, [this] { ShowGrowthGiftDialog(); });
        } else {
            HideGrowthGiftDialog();
        }
    }
}

void GiftUtil::OnDialogClose() {
    TellListeners([](OnGiftEntranceUpdateListener& listener) { listener.OnUpdateGiftEntrance(false); });
}

void GiftUtil::ShowPromotionalGiftDialog() {
    if (mGiftEntranceController) mGiftEntranceController->ShowPromotionalGiftDialog();
}

void GiftUtil::HidePromotionalGiftDialog() {
    if (mGiftEntranceController) mGiftEntranceController->HidePromotionalGiftDialog();
}

void GiftUtil::ShowGrowthGiftDialog() {
    if (mGiftEntranceController) mGiftEntranceController->ShowGrowthGiftDialog();
}

void GiftUtil::HideGrowthGiftDialog() {
    if (mGiftEntranceController) mGiftEntranceController->HideGroewthGiftDialog();
}

std::string GiftUtil::GetGrowthGiftTimeText(bool isdialog, int index) const {
    return mGiftEntranceController ? GiftEntranceController::GetGrowthGiftTimeText(isdialog, index) : "";
}

}  // namespace lexivo
