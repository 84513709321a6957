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

// One coin sets out from `from`, in the world, for `coinIcon`. The higher its sampling rate, the longer it flies.
// It carries `value` coins: they are the player's from this frame on, owed in the save while the coin flies and
// credited as it lands, before the listener is told. A coin of no value only shows coins that were credited already.
void SendCoin(Vec2 from, const Object& coinIcon, const TemplatePtr& coinTemplate, int samplingRate, bool first,
              bool last, const OnAwingCoinReach& listener, int currentLayer, int value = 0);

// `coinCount` coins set out from `go`, each of `coinValue` coins, as SendCoin.
bool PlayAwingCoinAnim(const Object& go, const Object& coinIcon, const TemplatePtr& coinTemplate, int coinCount,
                       const OnAwingCoinReach& listener, int currentLayer, int coinValue = 0);

// Coins that the player has earned and that are to fly later are owed from now; a negative count takes back what an
// owed coin's own flight now carries.
void OweCoins(int coins);
// A coin carrying `value` has landed: what it owed is credited, as far as the cap allows. False when nothing was.
bool LandCoin(int value);
// Credits what coins were still owed when the game last ended, as far as the cap allows.
void PayCoinsInFlight();

// What a listener shows as a coin lands: the coin sound for the first of a group, and the balance on the label.
void ShowLanded(bool playSound, const Ref<Text>& coinText);

// A screen's coin display.
struct Counter {
    Ref<Object> icon;
    Ref<Text> text;
    TemplatePtr coinTemplate;
    // The screen's AWING_COIN_LAYER number.
    int layer = 0;
};

// Pays exactly `amount`: all but five coins at once and silently, and those five as they land after flying from
// `from`; all of it is in the save in this frame. `onPaid` runs after the last, or at once when there is nothing to
// pay.
void PayReward(int amount, const Object& from, const Counter& counter, Callback<> onPaid = {});
// Pays exactly `amount` that the player has bought, whole and at once, also past the cap, and five coins fly from
// `from` to show it. `onPaid` runs after the last, or at once when there is nothing to pay.
void PayPurchase(int amount, const Object& from, const Counter& counter, Callback<> onPaid = {});

}  // namespace CoinUtil
}  // namespace lexivo
