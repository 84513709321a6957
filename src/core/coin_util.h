// The guarded way to change the player's coins, and the coins that fly to a counter when they are earned.
#pragma once

#include "core/common.h"

namespace lexivo {

// A flying coin has landed: whether it is the first of its group, the number of the screen that it was sent to, and
// whether it is the last.
using OnAwingCoinReach = Callback<bool, int, bool>;

namespace CoinUtil {

int GetCoins();

// False, with nothing changed, when the balance would fall below zero or be raised above the cap. A label, if given,
// shows the new balance.
bool AddCoin(int add, bool playSound, const Ref<Text>& coinText);
inline bool AddCoin(int add, const Ref<Text>& coinText) {
    return AddCoin(add, true, coinText);
}

// Shows the balance in the object "coin_text" below `go`.
void UpdateCoins(Object& go);

// One coin sets out from `from`, in the world, for `coinIcon`. The higher its sampling rate, the longer it flies. It
// only flies; it is for the listener to credit it.
void SendCoin(Vec2 from, const Object& coinIcon, const TemplatePtr& coinTemplate, int samplingRate, bool first,
              bool last, const OnAwingCoinReach& listener, int currentLayer);

// The coins only fly; it is for the listener to credit them.
bool PlayAwingCoinAnim(const Object& go, const Object& coinIcon, const TemplatePtr& coinTemplate, int coinCount,
                       const OnAwingCoinReach& listener, int currentLayer);

// A screen's coin display.
struct Counter {
    Ref<Object> icon;
    Ref<Text> text;
    TemplatePtr coinTemplate;
    // The screen's AWING_COIN_LAYER number.
    int layer = 0;
};

// Pays exactly `amount`: all but five coins at once and silently, and those five as they land after flying from
// `from`. `onPaid` runs after the last, or at once when there is nothing to pay.
void PayReward(int amount, const Object& from, const Counter& counter, Callback<> onPaid = {});

}  // namespace CoinUtil
}  // namespace lexivo
