// Invites the player to switch on the host's news feed, and pays the one-time reward for doing so.
#pragma once

#include "core/common.h"
#include "core/message.h"

namespace lexivo {

class GameMain;

namespace InfoFlowController {

// Makes the offer, once a day unless `needShow`, or else runs `onDialogClose` at once. When the player accepts, the
// screen below gets MSG_UPDATE_COIN in place of that call.
void CheckInfoDialog(GameMain& gameMain, Callback<> onDialogClose, bool needShow);
// The second offer, which names the reward.
void ShowInfoFlowRewardDialog(GameMain& gameMain, Callback<> onDialogClose);

// For every screen's MSG_UPDATE_COIN: pays the message's coins if it grants the feed and they have never been paid,
// with the sound and the statistic. The label may be null.
void PayNewsReward(const Message& msg, const Ref<Text>& coinText);

}  // namespace InfoFlowController
}  // namespace lexivo
