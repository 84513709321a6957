// Bodies that do nothing yet, so that the screens that call the promotions can link.
#include "core/prelude.h"
#include "promo/fortello_helper.h"
#include "promo/gdpr_controller.h"
#include "promo/gift_entrance_controller.h"
#include "promo/info_flow_controller.h"
#include "promo/mini_window_reward_dialog.h"
#include "promo/promotional_gift.h"
#include "promo/super_prop_guide.h"
#include "promo/version_update_notify.h"

namespace lexivo {
using P = PromotionalGift;
// With this and IsInValidTime both false, CanShow() is false whatever IsReady() says, so the offer
// never counts as open.
bool P::IsBuyed() {
    return false;
}
bool P::IsInValidTime() {
    return false;
}
void P::AddPromotionalGiftListener(OnPromotionalGiftUpdateMethod) {}
void P::RemovePromotionalGiftListener(const engine::Referable*) {}
// A null template, which callers must already expect from a bundle that lacks the shop item.
TemplatePtr P::LoadPromotionalGiftShopItemTemplate() const {
    return {};
}
void P::refreshShopItemTimeLeft(Object&) const {}
// The controller is ignored, but the reference is to the real singleton, so callers can go on to
// use it.
GiftUtil& GiftUtil::getInstance(GiftEntranceController*) {
    return Instance();
}
void GiftUtil::OnStart() {}
void GiftUtil::CheckGrowthGift(int) {}
void GiftUtil::ShowPromotionalGiftDialog() {}
void GiftUtil::HidePromotionalGiftDialog() {}
void GiftUtil::HideGrowthGiftDialog() {}
std::string GiftUtil::GetGrowthGiftTimeText(bool, int) const {
    return {};
}
using G = GiftEntranceController;
void G::AddPromotionalDialogCloseListener(Callback<>) {}
void G::AddOnNotNeedShowPromotionalGiftDialogListener(Callback<>) {}
void G::OnShow() {}
void G::HidePromotionalGiftDialog() {}
void G::HideGroewthGiftDialog() {}
bool G::CheckUpdateGiftEntranceInterval(DateTime) const {
    return false;
}
void G::UpdateEntrance(int, bool) {}
void G::UpdateEntranceTimeText() {}
void G::Bind(Fields&) {}
void G::OnCreate() {}
void G::OnStart() {}
void G::OnUpdate() {}
void G::OnDisable() {}
bool FortelloHelper::FortelloEnable() const {
    return false;
}
bool FortelloHelper::isEntranceUnlock() const {
    return false;
}
bool FortelloHelper::Check(int) const {
    return false;
}
bool FortelloHelper::ShowDetail(bool) const {
    return false;
}
// Runs the callback at once, as when no offer is made. Without this call, a screen that waits for
// it before its next step would stop here.
void InfoFlowController::CheckInfoDialog(GameMain&, Callback<> next, bool) {
    next();
}
void InfoFlowController::PayNewsReward(const Message&, const Ref<Text>&) {}
// No dialog appears and the callback never runs, so the null result is the caller's only sign to
// carry on.
MiniWindowRewardDialog* MiniWindowRewardDialog::ShowMiniWindowRewardDialog(GameMain&, Callback<>, int,
                                                                           const std::string&) {
    return nullptr;
}
VersionUpdateNotify::VersionUpdateNotify(GameMain&) : mCurVersionCode(0) {}
// Answers no before returning, not in a later frame, so callers must be ready for the action to
// run inside this call.
void VersionUpdateNotify::GetVersionInfo(Callback<bool> action) {
    action(false);
}
// False says that nothing was shown. The callback is not run.
bool VersionUpdateNotify::Try2ShowVersionUpdate(bool, Callback<>, bool) {
    return false;
}
void GdprController::ShowGdprCancelAuthorizeDialog(GameMain&) {}
void ShowSuperPropGuideOnce(GameMain&) {}
}  // namespace lexivo
