/*
 * Puts up the prize slot's dialogs and acts on their buttons. FortelloDialog leads to
 * FortelloHelper::ShowSlot, which may answer with a ConnectingDialog; that one polls until the
 * slot is ready and then calls ShowSlot again. NetErrorDialog merely waits to be closed.
 */
#include "promo/fortello_dialogs.h"

#include "core/prelude.h"
#include "promo/add_dialog.h"
#include "promo/fortello_helper.h"

namespace lexivo {
namespace {

constexpr double kSlotCheckInterval = 1;

}  // namespace

FortelloDialog* FortelloDialog::Show(int levelId) {
    auto* dialog = AddDialog<FortelloDialog>(*GameMain::Instance(), ResourceDef::Fortello, "FortelloDialog");
    // Only a dialog that came up is given its level and counted in the statistics.
    if (!dialog) return nullptr;
    dialog->m_LevelId = levelId;
    AppUtils::Upload101(StatCode::FORTELLO_JACKPOT_SHOW, "", "1");
    return dialog;
}

void FortelloDialog::OnClick(Object& button) {
    if (!CanClick()) return;
    if (button.Name() == "skip") {
        AppUtils::Upload101(StatCode::FORTELLO_JACKPOT_SKIP, "", "1");
        Dissmiss();
    } else if (button.Name() == "bg" || button.Name() == "video") {
        Dissmiss();
        AppUtils::Upload101(StatCode::FORTELLO_JACKPOT_CLICK);
        FortelloHelper::GetInstance().ShowSlot();
    }
}

ConnectingDialog* ConnectingDialog::Show() {
    return AddDialog<ConnectingDialog>(*GameMain::Instance(), ResourceDef::Fortello, "ConnectingDialog");
}

Routine ConnectingDialog::CheckSlot() {
    const FortelloHelper& helper = FortelloHelper::GetInstance();
    // While it is covered or on its way out, the player is not waiting for the slot.
    do {
        // The wait comes before the first test, so the slot opens a full interval after the dialog
        // is enabled at the earliest.
        co_await Seconds(kSlotCheckInterval);
    } while (!(helper.FortelloEnable() && helper.FortelloSlotReady() && Stack().GetCurrentLayer() == this));
    // The waiting dialog is dismissed before the slot opens, so that it is not left behind it.
    DissmissWhenOnTop();
    helper.ShowSlot();
}

void ConnectingDialog::OnClick(Object& button) {
    Dialog::OnClick(button);
    if (button.Name() == "btn_close") Dissmiss();
}

NetErrorDialog* NetErrorDialog::Show() {
    return AddDialog<NetErrorDialog>(*GameMain::Instance(), ResourceDef::Fortello, "NetErrorDialog");
}

void NetErrorDialog::OnClick(Object& button) {
    Dialog::OnClick(button);
    if (button.Name() == "btn_ok") Dissmiss();
}

}  // namespace lexivo
