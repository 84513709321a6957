// The way from the promotions to the subscription screen, which wants to know where the player has come from.
#pragma once

#include "core/game_main.h"

namespace lexivo {

enum class SubscriptionOffer { kFromGiftBadge = 3, kFromSignIn = 6 };

inline void OfferSubscription(GameMain& gameMain, SubscriptionOffer entrance) {
    gameMain.PushLayer(LayerDef::DIALOG_SUBSCRIPTION,
                       Message::Obtain(MsgCode::MSG_TO_SUBSCRIPTION_ENTRANCE, static_cast<int>(entrance)));
}

}  // namespace lexivo
