/*
 * Carries consent decisions to the host and brings up the dialog that follows each. A refusal
 * shows the waiting dialog and asks the host to delete the data; the host's answer comes in
 * through OnGetPerformGDPRDisagreeResult, and ShowDeletionResult swaps the waiting dialog for
 * success or failure. The waiting dialog and the origin of the refusal are remembered between
 * those steps.
 */
#include "promo/gdpr_controller.h"

#include "core/prelude.h"
#include "promo/gdpr_dialogs.h"

namespace lexivo {
namespace {

// Where a refusal was made, for the host.
constexpr int kRefusedAtStart = 1;
constexpr int kRefusedInSettings = 2;
// Keeps the waiting dialog up for long enough to be read.
constexpr double kResultDelay = 1;

}  // namespace

void GdprController::Check() {
    AppUtils::SendHostMessage(MsgCode::MSG_GDPR_CHECK);
}

Routine GdprController::DelayShowSignAgreemnetDialog(float time, Ref<GameMain> gameMain) {
    co_await Seconds(time);
    GdprSignAgreementDialog::ShowGdprSignAgreementDialog(*gameMain);
}

void GdprController::ShowSignAgreemnetDialog(GameMain& gameMain) {
    StartRoutine(DelayShowSignAgreemnetDialog(kAgreementDelay, gameMain));
}

void GdprController::ShowGdprCancelAuthorizeDialog(GameMain& gameMain) {
    GdprCancelAuthorizeDialog::ShowGdprCancelAuthorizeDialog(gameMain);
}

void GdprController::PerformGDPRAgree(GameMain& gameMain) {
    AppUtils::SendHostMessage(MsgCode::MSG_GDPR_AGREE);
    GdprAgreeAgreementDialog::ShowGdprAgreeAgreementDialog(gameMain);
}

void GdprController::PerformGDPRDisagree(bool isGuide, GameMain& gameMain) {
    // Kept until the result arrives, so that a retry after a failure reports the same origin to
    // the host.
    m_isCancelByGuide = isGuide;
    // A waiting dialog that is still up serves this deletion too.
    m_GdprDeletingDialog = GdprDeletingDialog::ShowGdprDeletingDialog(gameMain);
    // Sent after the waiting dialog is stored, so that the answer finds it there to close.
    AppUtils::SendHostMessage(MsgCode::MSG_GDPR_DISAGREE, isGuide ? kRefusedAtStart : kRefusedInSettings);
}

void GdprController::OnGetPerformGDPRDisagreeResult(bool success, GameMain& gameMain) {
    if (success) AppUtils::Upload101WithEntrance(StatCode::WORD_AUTHORIZATION_CANCEL);
    StartRoutine(ShowDeletionResult(success, gameMain));
}

Routine GdprController::ShowDeletionResult(bool success, Ref<GameMain> gameMain) {
    co_await Seconds(kResultDelay);
    // Taking the reference out while reading it means that a second result does not dismiss the
    // same dialog again.
    if (const Ref<Dialog> waiting = std::exchange(m_GdprDeletingDialog, nullptr)) waiting->DissmissWhenOnTop();
    if (success) {
        GdprDeleteSuccessDialog::ShowGdprDeleteSuccessDialog(*gameMain);
    } else {
        // Hands the origin to the failure dialog, whose retry button passes it back to
        // PerformGDPRDisagree.
        GdprNotNetDialog::ShowGdprNotNetDialog(*gameMain)->isGuide = m_isCancelByGuide;
    }
}

}  // namespace lexivo
