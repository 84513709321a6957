/*
 * Keeps the coin display current and handles the buttons that both ranking dialogs share. OnClick
 * is the single entry for clicks and passes other names on to OnOtherClick.
 */
#include "modes/tournament/ranking_dialog.h"

#include "core/prelude.h"
#include "modes/tournament/user_info_dialog.h"

namespace lexivo {

void RankingDialog::OnShow() {
    CoinUtil::UpdateCoins(GetObject());
}

void RankingDialog::OnTranslucentShow() {
    CoinUtil::UpdateCoins(GetObject());
}

void RankingDialog::OnClick(Object& button) {
    if (!CanClick()) return;
    const std::string& name = button.Name();
    if (name == "close") {
        // Goes through the virtual method, so that closing by button does the same as the
        // subclass's back key.
        OnBackPressed();
    } else if (name == "coin_add") {
        PushLayer(LayerDef::DIALOG_SHOP);
        AppUtils::Upload101WithEntrance(StatCode::WORD_SHOP_ENTER);
    } else if (name == "edit") {
        UserInfoDialog::Open(*m_GameMain);
    } else {
        OnOtherClick(name);
    }
}

}  // namespace lexivo
