/*
 * Shows the coins won in the quiz and pays them, doubled if the player watches the video. The
 * static function makes the dialog and fills it in, the two buttons lead into the shared reward
 * flow of CoinRewardDialog, and that flow comes back through DoubleReward and OnCollect.
 */
#include "promo/mini_window_reward_dialog.h"

#include "core/outside_counts.h"
#include "core/prelude.h"
#include "promo/add_dialog.h"
#include "store/ad_manager.h"
#include "store/awing_coin_controller.h"

namespace lexivo {

MiniWindowRewardDialog::MiniWindowRewardDialog()
    : CoinRewardDialog(AdManager::VIDEO_ENTRANCE_MINIWIDOW_REWARD,
                       AwingCoinController::AWING_COIN_LAYER_SIGN_IN_DIALOG) {}

void MiniWindowRewardDialog::Bind(Fields& fields) {
    CoinRewardDialog::Bind(fields);
    fields("m_Info", m_Info);
    fields("m_CoinNumText", m_CoinNumText);
}

// When the dialog cannot be added the result is null, and `onDialogClose` is dropped without
// running.
MiniWindowRewardDialog* MiniWindowRewardDialog::ShowMiniWindowRewardDialog(GameMain& gameMain, Callback<> onDialogClose,
                                                                           int coinNum, const std::string& answer) {
    auto* dialog = AddDialog<MiniWindowRewardDialog>(gameMain, ResourceDef::MINI_WINDOW, "MiniWindowRewardDialog");
    if (!dialog) return nullptr;
    dialog->OnDialogClose = std::move(onDialogClose);
    dialog->SetCoins(OutsideCounts::Coins(coinNum));
    dialog->mAnwser = answer;
    dialog->m_Info->SetText(answer.empty() ? "CONGRATULATIONS!" : "QUIZ ANSWER: " + answer);
    return dialog;
}

// Keeps the count and its label in step. DoubleReward comes through here too, so 50 coins become
// 100 and the label turns from x50 to x100.
void MiniWindowRewardDialog::SetCoins(int coinNum) {
    mCoinNum = coinNum;
    m_CoinNumText->SetText(fmt::format("x{}", coinNum));
}

void MiniWindowRewardDialog::OnClick(Object& button) {
    if (!CanClick()) return;
    if (button.Name() == "btn_get") WatchVideo();
    if (button.Name() == "close") CollectCoins();
}

// Once the coins are flying, it is for the last of them to close the dialog.
void MiniWindowRewardDialog::OnBackPressed() {
    if (!isGetReawrdFinish) Dissmiss();
}

void MiniWindowRewardDialog::OnCollect() {
    // The last argument tells the two cases apart: 1 with an answer, 2 without.
    AppUtils::Upload103(StatCode::WORD_WINDOW_REWARD, "", "", mAnwser.empty() ? 2 : 1);
    AppUtils::SendHostMessage(MsgCode::MSG_CHECK_MINI_WINDOW_REWARD_GOT);
}

}  // namespace lexivo
