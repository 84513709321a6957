/*
 * Ties component classes to the text names by which templates ask for them. One function makes one
 * registry entry per class, in alphabetical order, so that a template naming a class can be given
 * a component of that type.
 */
#include "promo/components.h"

#include "promo/daily_reward_dialog.h"
#include "promo/fortello_dialogs.h"
#include "promo/fortello_entrance.h"
#include "promo/gdpr_controller.h"
#include "promo/gdpr_dialogs.h"
#include "promo/gift_entrance_controller.h"
#include "promo/mini_window_reward_dialog.h"
#include "promo/new_version_dialog.h"
#include "promo/promotional_gift.h"
#include "promo/promotional_gift_dialog.h"
#include "promo/update_reward_dialog.h"

namespace lexivo {

// The text is what templates refer to, so a class can be renamed in C++ as long as its text stays;
// a changed text has to be changed in the templates as well. Abstract bases such as
// CoinRewardDialog have no entry, since no object can be made of them.
void RegisterPromoComponents(engine::ComponentRegistry& registry) {
    registry.Add<ConnectingDialog>("ConnectingDialog");
    registry.Add<DailyRewardDialog>("DailyRewardDialog");
    registry.Add<FortelloDialog>("FortelloDialog");
    registry.Add<FortelloEntrance>("FortelloEntrance");
    registry.Add<GdprAgreeAgreementDialog>("GdprAgreeAgreementDialog");
    registry.Add<GdprCancelAuthorizeDialog>("GdprCancelAuthorizeDialog");
    registry.Add<GdprController>("GdprController");
    registry.Add<GdprDeleteSuccessDialog>("GdprDeleteSuccessDialog");
    registry.Add<GdprDeletingDialog>("GdprDeletingDialog");
    registry.Add<GdprNotNetDialog>("GdprNotNetDialog");
    registry.Add<GdprRejectAgreementDialog>("GdprRejectAgreementDialog");
    registry.Add<GdprSignAgreementDialog>("GdprSignAgreementDialog");
    registry.Add<GiftEntranceController>("GiftEntranceController");
    registry.Add<GiftUtil>("GiftUtil");
    registry.Add<MiniWindowRewardDialog>("MiniWindowRewardDialog");
    registry.Add<NetErrorDialog>("NetErrorDialog");
    registry.Add<NewVersionDialog>("NewVersionDialog");
    registry.Add<PromotionalGift>("PromotionalGift");
    registry.Add<PromotionalGiftDialog>("PromotionalGiftDialog");
    registry.Add<UpdateRewardDialog>("UpdateRewardDialog");
    registry.Add<UpdateRewardItem>("UpdateRewardItem");
}

}  // namespace lexivo
