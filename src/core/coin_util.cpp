/*
 * Keeps the coin balance and pays coins into it, either at once or by coins that fly to a counter.
 * A flying coin that carries a value is recorded as owed when it is launched; LandCoin moves that
 * value from the debt to the balance, and PayCoinsInFlight pays whatever is still owed in one go.
 * Rewards use such coins, while a purchase is credited first and its coins are only for show. The
 * debt and the balance both live in GameData and have to change together.
 */
#include "core/coin_util.h"

#include "core/game_data.h"
#include "core/game_main.h"
#include "core/key_def.h"
#include "core/outside_counts.h"
#include "core/resource_def.h"
#include "core/scene_util.h"
#include "core/ui/ui_animation_manager.h"
#include "store/awing_coin_controller.h"

namespace lexivo::CoinUtil {
namespace {

constexpr int kFlyingCoins = 5;
// Each coin of a group takes a little longer than the one before.
constexpr int kFirstSamplingRate = 20;
// Five coins get the rates 20, 25, 30, 35 and 40.
constexpr int kSamplingRateStep = 5;
// In world units.
constexpr Vec2 kLaunchOffset{0, 1};

// Owed coins are paid as far as the cap allows.
void CreditUpToCap(int owed) {
    // AddCoin refuses a sum that would pass the cap as a whole, so the sum is cut first: with room
    // for 2, an owed 5 adds 2.
    AddCoin(OutsideCounts::CoinsRoom(owed), false, {});
}

}  // namespace

int GetCoins() {
    return GameData::GetInstance().GetInt(KeyDef::GD_COINS);
}

// A negative number spends, and 0 only refreshes the label. On false nothing has changed, neither
// balance nor label, and no sound is played.
bool AddCoin(int add, bool playSound, const Ref<Text>& coinText) {
    // The play screens credit coins directly, so a balance can lie above the cap; it must stay spendable.
    const int64_t balance = int64_t{GetCoins()} + add;
    // The sum is made in 64 bits, so it cannot overflow before this test. A balance of 3 refuses
    // -5. What passes fits into an int again, being at most the cap or the old balance.
    if (balance < 0 || (add > 0 && balance > KeyDef::GD_MAX_COINS)) return false;

    if (playSound) GameMain::PlaySound(ResourceDef::MUSIC_GET_COIN);
    GameData::GetInstance().SetInt(KeyDef::GD_COINS, static_cast<int>(balance));
    if (coinText) {
        coinText->SetText(std::to_string(balance));
        UIAnimationManager::StartAnimation("shake", coinText->GetObject());
    }
    return true;
}

void UpdateCoins(Object& go) {
    SceneUtil::SetText(go.Descendant("coin_text"), std::to_string(GetCoins()));
}

void SendCoin(Vec2 from, const Object& coinIcon, const TemplatePtr& coinTemplate, int samplingRate, bool first,
              bool last, const OnAwingCoinReach& listener, int currentLayer, int value) {
    Object& coin = Instantiate(coinTemplate, engine::GetScene().Root());
    coin.SetWorldPosition(from);
    auto& flight = coin.Get<AwingCoinController>();
    flight.setoOrigin(coin);
    flight.setTerminus(coinIcon);
    flight.setCurrentLayer(currentLayer);
    flight.initBezier(samplingRate);
    flight.setFirstAwingCoin(first);
    flight.setLastAwingCoin(last);
    flight.setAwingCoinReachListener(listener);
    // A coin without a value is only for show and must leave no debt.
    if (value <= 0) return;
    flight.setValue(value);
    OweCoins(value);
}

// A negative number takes off debt, which stops at zero: 2 owed less 3 leaves 0.
void OweCoins(int coins) {
    GameData& data = GameData::GetInstance();
    data.SetInt(KeyDef::GD_COINS_IN_FLIGHT, std::max(data.GetInt(KeyDef::GD_COINS_IN_FLIGHT) + coins, 0));
}

bool PlayAwingCoinAnim(const Object& go, const Object& coinIcon, const TemplatePtr& coinTemplate, int coinCount,
                       const OnAwingCoinReach& listener, int currentLayer, int coinValue) {
    for (int i = 0; i < coinCount; ++i) {
        // A single coin is both first and last. With a count of 0 no coin is sent, and the
        // listener is not called.
        SendCoin(go.WorldPosition() + kLaunchOffset, coinIcon, coinTemplate, kFirstSamplingRate + kSamplingRateStep * i,
                 i == 0, i == coinCount - 1, listener, currentLayer, coinValue);
    }
    return true;
}

// Returns whether the balance grew, which it does not when the cap leaves no room. CreditUpToCap
// reports nothing, hence the comparison.
bool LandCoin(int value) {
    OweCoins(-value);
    const int before = GetCoins();
    CreditUpToCap(value);
    return GetCoins() > before;
}

void PayCoinsInFlight() {
    GameData& data = GameData::GetInstance();
    const int owed = data.GetInt(KeyDef::GD_COINS_IN_FLIGHT);
    if (owed == 0) return;
    // Cleared before paying, so the same debt is not paid twice. What the cap keeps out is not
    // owed any longer.
    data.SetInt(KeyDef::GD_COINS_IN_FLIGHT, 0);
    CreditUpToCap(owed);
}

void ShowLanded(bool playSound, const Ref<Text>& coinText) {
    // Adding 0 leaves the balance as it is but still plays the sound, rewrites the label and
    // shakes it.
    AddCoin(0, playSound, coinText);
}

namespace {

// Each coin carries `value`. Owned by the scene: the coins are credited even if their screen has closed by the time
// they land.
void FlyToCounter(int coins, int value, const Object& from, const Counter& counter, Callback<> onPaid) {
    // Text and callback are captured by copy, since the coins land long after this function has
    // returned. Only the first coin sounds, and only the last calls onPaid.
    const auto land = [text = counter.text, onPaid](bool firstCoin, int, bool lastCoin) {
        ShowLanded(firstCoin, text);
        if (lastCoin) onPaid();
    };
    PlayAwingCoinAnim(from, *counter.icon, counter.coinTemplate, coins, {&engine::GetScene().Root(), land},
                      counter.layer, value);
}

}  // namespace

// An amount of 12 puts 7 into the balance at once and lets 5 coins fly with 1 each; an amount of 3
// lets all 3 fly. With nothing to pay, onPaid runs at once.
void PayReward(int amount, const Object& from, const Counter& counter, Callback<> onPaid) {
    if (amount <= 0) return onPaid();
    const int flying = std::min(amount, kFlyingCoins);
    if (amount > flying) AddCoin(amount - flying, false, counter.text);
    FlyToCounter(flying, 1, from, counter, std::move(onPaid));
}

void PayPurchase(int amount, const Object& from, const Counter& counter, Callback<> onPaid) {
    if (amount <= 0) return onPaid();
    OutsideCounts::CreditPurchase(amount);
    // The coins carry 0 because the whole amount is already credited; a value would count it
    // twice.
    FlyToCounter(std::min(amount, kFlyingCoins), 0, from, counter, std::move(onPaid));
}

}  // namespace lexivo::CoinUtil
