/*
 * Runs the buttons of the pause dialog. Closing and resuming go back to the game and the settings
 * open from here, while the calendar and home buttons first pass through ShowExitDialog, which
 * pushes the chosen layer once the player confirms.
 */
#include "modes/daily/dayli_change_pause.h"

#include "core/prelude.h"

namespace lexivo {
namespace {

constexpr char kEnterFromPauseTab[] = "2";

}  // namespace

bool DayliChangePause::HandleMessage(const Message& msg) {
    if (msg.what == MsgCode::MSG_SHOW_DAILYCHALLENGE_PAUSE) gameComplete = msg.arg1 == 1;
    return true;
}

void DayliChangePause::OnClick(Object& button) {
    if (!CanClick()) return;
    const std::string& name = button.Name();
    if (name == "close" || name == "resume") {
        OnBackPressed();
    } else if (name == "calendar") {
        ShowExitDialog(LayerDef::LAYER_DAILLY_CHALLENGE);
        AppUtils::Upload101(StatCode::WORD_DAILY_ENTER, "", "", kEnterFromPauseTab);
    } else if (name == "settings") {
        PushLayer(LayerDef::DIALOG_SETTINGS);
    } else if (name == "home") {
        ShowExitDialog(LayerDef::LAYER_HOME);
    }
}

void DayliChangePause::ShowExitDialog(const char* layer) {
    // The pointer itself is captured, so the layer's name must outlive the confirmation.
    const auto onClick = [this, layer](Dialog& dialog, Object& button) {
        dialog.Dissmiss();
        // Only the negative button leaves the game; another one just closes the confirmation.
        if (button.Name() == GeneralDialog::BUTTON_NEGATIVE) PushLayer(layer);
    };
    GeneralDialog::ShowGeneralDialog("QuitDailyChallengeDialog", *m_GameMain, {this, onClick});
}

}  // namespace lexivo
