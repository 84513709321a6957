/*
 * Shows the release notes and reports which way the player leaves. The update button sends the
 * player on through the host but keeps the dialog open; closing goes through OnBackPressed.
 */
#include "promo/new_version_dialog.h"

#include "core/prelude.h"

namespace lexivo {

void NewVersionDialog::Bind(Fields& fields) {
    Dialog::Bind(fields);
    fields("m_UpdateText", m_UpdateText);
    fields("m_Content", m_Content);
}

void NewVersionDialog::UpdateTxt(const std::string& detail) {
    m_UpdateText->SetText(detail);
    // Only the height follows the text, so this must come after SetText.
    m_Content->SetSize({m_Content->Size().x, m_UpdateText->PreferredSize()->y});
}

void NewVersionDialog::OnClick(Object& button) {
    if (!CanClick()) return;
    if (button.Name() == "btn_get") {
        AppUtils::Upload103(StatCode::WORD_UPDATE_INFO_CLICK);
        AppUtils::SendHostMessage(MsgCode::MSG_TURN_TO_GP_VIA_HOLVEN, 1, 0);
    } else if (button.Name() == "close") {
        AppUtils::Upload103(StatCode::WORD_UPDATE_INFO_EXIT);
        OnBackPressed();
    }
}

void NewVersionDialog::OnBackPressed() {
    Dissmiss();
    // Emptied before it runs, so that it cannot run twice.
    std::exchange(OnDialogClose, nullptr)();
}

}  // namespace lexivo
