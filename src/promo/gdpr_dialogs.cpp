/*
 * Handles the choices in the consent dialogs and moves from one to the next. Clicks arrive in
 * OnChoice as button names; agreeing and refusing go through GdprController, which talks to the
 * host and opens the following dialog. A first refusal goes no further than a second question, and
 * only a refusal there, or one from the settings, starts the deletion.
 */
#include "promo/gdpr_dialogs.h"

#include "core/prelude.h"
#include "core/service_addresses.h"
#include "promo/add_dialog.h"
#include "promo/gdpr_controller.h"

namespace lexivo {
namespace {

// Appended directly to the content address, so it has to keep its leading slash as long as that
// address ends without one.
constexpr char kPrivacyStatementPath[] = "/quenby/lexivo_statement.html";

// The entrances of the statistics.
constexpr char kFirstAsking[] = "0";
constexpr char kSecondAsking[] = "1";

// Shared by both questions, which differ only in the entrance they report. The dialog is dismissed
// before the confirmation comes up, and since m_GameMain is read afterwards, it has to outlive the
// Dissmiss call.
void Agree(Dialog& dialog, const char* entrance) {
    dialog.Dissmiss();
    AppUtils::Upload101WithEntrance(StatCode::WORD_AGREEMENT_AGREE, "", entrance);
    GdprController::Instance().PerformGDPRAgree(*dialog.m_GameMain);
}

}  // namespace

GdprSignAgreementDialog* GdprSignAgreementDialog::ShowGdprSignAgreementDialog(GameMain& gameMain) {
    return AddDialog<GdprSignAgreementDialog>(gameMain, ResourceDef::GDPR, "GdprSignAgreementDialog");
}

void GdprSignAgreementDialog::OnShow() {
    // Sent from OnShow, so the host hears of the question when it is actually shown, not when the
    // dialog is requested.
    AppUtils::SendHostMessage(MsgCode::MSG_GDPR_ON_SIGN_AGREEMENT_DIALOG_SHOW);
    AppUtils::Upload101WithEntrance(StatCode::WORD_AGREEMENT_SHOW);
}

void GdprSignAgreementDialog::OnChoice(const std::string& choice) {
    if (choice == "agree") {
        Agree(*this, kFirstAsking);
    } else if (choice == "reject") {
        Dissmiss();
        AppUtils::Upload101WithEntrance(StatCode::WORD_AGREEMENT_REFUSE, "", kFirstAsking);
        GdprRejectAgreementDialog::ShowGdprRejectAgreementDialog(*m_GameMain);
    } else if (choice == "privacy") {
        // Reading the statement is no decision, so the dialog stays open for one.
        AppUtils::Upload101WithEntrance(StatCode::WORD_LEARNMORE_SHOW);
        engine::OpenUrl(ServiceAddresses::Get().content + kPrivacyStatementPath);
    }
}

GdprRejectAgreementDialog* GdprRejectAgreementDialog::ShowGdprRejectAgreementDialog(GameMain& gameMain) {
    return AddDialog<GdprRejectAgreementDialog>(gameMain, ResourceDef::GDPR, "GdprRejectAgreementDialog");
}

void GdprRejectAgreementDialog::OnChoice(const std::string& choice) {
    if (choice == "agree") {
        Agree(*this, kSecondAsking);
    } else if (choice == "reject") {
        AppUtils::Upload101WithEntrance(StatCode::WORD_AGREEMENT_REFUSE, "", kSecondAsking);
        // True marks a refusal at start-up. Unlike agreeing, this branch does not dismiss the
        // dialog; the waiting dialog is opened while the question remains.
        GdprController::Instance().PerformGDPRDisagree(true, *m_GameMain);
    }
}

GdprAgreeAgreementDialog* GdprAgreeAgreementDialog::ShowGdprAgreeAgreementDialog(GameMain& gameMain) {
    return AddDialog<GdprAgreeAgreementDialog>(gameMain, ResourceDef::GDPR, "GdprAgreeAgreementDialog");
}

GdprCancelAuthorizeDialog* GdprCancelAuthorizeDialog::ShowGdprCancelAuthorizeDialog(GameMain& gameMain) {
    return AddDialog<GdprCancelAuthorizeDialog>(gameMain, ResourceDef::GDPR, "GdprCancelAuthorizeDialog");
}

void GdprCancelAuthorizeDialog::OnChoice(const std::string& choice) {
    if (choice == "cancel") Dissmiss();
    // False marks a withdrawal from the settings, which the host receives as a different number.
    // Here too, only "cancel" dismisses the dialog.
    if (choice == "refuse") GdprController::Instance().PerformGDPRDisagree(false, *m_GameMain);
}

// The controller keeps the returned dialog and dismisses it when the host's result has come in.
GdprDeletingDialog* GdprDeletingDialog::ShowGdprDeletingDialog(GameMain& gameMain) {
    return AddDialog<GdprDeletingDialog>(gameMain, ResourceDef::GDPR, "GdprDeletingDialog");
}

GdprDeleteSuccessDialog* GdprDeleteSuccessDialog::ShowGdprDeleteSuccessDialog(GameMain& gameMain) {
    return AddDialog<GdprDeleteSuccessDialog>(gameMain, ResourceDef::GDPR, "GdprDeleteSuccessDialog");
}

// The name is ignored because each button ends the same way: the game quits.
void GdprDeleteSuccessDialog::OnChoice(const std::string& /*choice*/) {
    Dissmiss();
    engine::Quit();
}

GdprNotNetDialog* GdprNotNetDialog::ShowGdprNotNetDialog(GameMain& gameMain) {
    return AddDialog<GdprNotNetDialog>(gameMain, ResourceDef::GDPR, "GdprNotNetDialog");
}

void GdprNotNetDialog::OnChoice(const std::string& choice) {
    // Dismissed whatever the choice, and before a retry, which puts up the waiting dialog anew.
    // Any button other than "retry" leaves it at that, with no new request to the host.
    Dissmiss();
    if (choice == "retry") GdprController::Instance().PerformGDPRDisagree(isGuide, *m_GameMain);
}

}  // namespace lexivo
