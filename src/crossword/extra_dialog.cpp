#include "crossword/extra_dialog.h"

#include "core/prelude.h"
#include "store/ad_manager.h"
#include "store/awing_coin_controller.h"

namespace lexivo {

ExtraDialog::ExtraDialog()
    : CoinRewardDialog(AdManager::VIDEO_ENTRANCE_EXTRAWORD, AwingCoinController::AWING_COIN_LAYER_EXTRAWORD_DIALOG) {
    mCoinNum = GETCOIN;
}

void ExtraDialog::OnClick(Object& button) {
    if (button.Name() == "btn_get") WatchVideo();
    if (button.Name() == "close") OnBackPressed();
}

void ExtraDialog::DoubleReward() {
    mCoinNum *= 2;
    SceneUtil::SetText(Child("amount"), fmt::format("+{}", mCoinNum));
}

// Saved with the coins, or quitting while they fly would earn them again.
void ExtraDialog::OnCollect() {
    GameData::GetInstance().SetBool(KeyDef::GD_NEED_SHOW_EXTRA, false);
}

// A guide may have opened on top meanwhile, and what follows this dialog must wait for it too.
Routine ExtraDialog::CloseWhenUncovered() {
    while (Stack().GetCurrentLayer() != this || !CanClick()) co_await NextFrame();
    CoinRewardDialog::Close();
}

}  // namespace lexivo
