/*
 * Shows the amount from a reward answer and reports the dialog's opening and closing, both with
 * the level id kept from that answer.
 */
#include "levels/level_reward_dialog.h"

#include "core/prelude.h"

namespace lexivo {

void LevelRewardDialog::Bind(Fields& fields) {
    GeneralDialog::Bind(fields);
    fields("rewardAmount", rewardAmount);
}

void LevelRewardDialog::SetRewardMessage(const Message& message) {
    msg = message;
    // An arg1 of 7 with the text "5" shows "$5"; an arg1 of 0 shows "5".
    rewardAmount->SetText((msg.arg1 > 0 ? "$" : "") + msg.extra);
    AppUtils::Upload101WithEntrance(StatCode::WORD_LEVEL_REWARD_SHOW, std::to_string(msg.arg2));
}

void LevelRewardDialog::OnClick(Object& button) {
    if (!CanClick() || button.Name() != "close") return;
    Dissmiss();
    AppUtils::Upload101WithEntrance(StatCode::WORD_LEVEL_REWARD_EXIT, std::to_string(msg.arg2));
}

}  // namespace lexivo
