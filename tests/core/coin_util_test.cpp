/*
 * Checks that coins are neither lost nor made up between the moment a reward is granted and the
 * moment its flying coins land. The balance and the amount still in the air are both kept in
 * GameData, and the tests follow how one passes into the other as frames go by. Time is stepped at
 * 60 frames a second, so landings can be checked to the frame. Each case sets the balance first,
 * as the save is shared within a test.
 */
#include "core/coin_util.h"

#include <climits>

#include "core/game_data.h"
#include "core/key_def.h"
#include "core/resource_manager.h"
#include "support/engine_test.h"

namespace lexivo {
namespace {

class CoinWallet : public support::EngineTest {
protected:
    static void SetBalance(int coins) { GameData::GetInstance().SetInt(KeyDef::GD_COINS, coins); }

    Object& m_Bar = Load(R"(<include src="UIRes/Common/CoinBar"/>)");
    // Members are initialised in the order they are declared, so the bar has to stand before the
    // counter that looks inside it.
    CoinUtil::Counter m_Counter{m_Bar.Find("coin_icon"), m_Bar.Find("coin_text").Get<Text>(),
                                ResourceManager::LoadUITemplate("UIRes/Common/FlyingCoin")};
};

TEST_F(CoinWallet, RefusesAChangeThatLeavesTheRange) {
    struct Case {
        int balance, add, expected;
    };
    // A sum outside 0 to 1'000'000 is refused whole, not cut to fit: 999'990 + 11 leaves 999'990.
    // A balance already above the cap may still fall, as 1'000'500 - 100 does, but not rise. The
    // last row would overflow an int if it were simply added.
    for (const auto [balance, add, expected] : {Case{999'990, 10, 1'000'000},
                                                {999'990, 11, 999'990},
                                                {30, -50, 30},
                                                {30, -30, 0},
                                                {1'000'500, -100, 1'000'400},
                                                {1'000'500, 1, 1'000'500},
                                                {5, INT_MAX, 5}}) {
        SetBalance(balance);
        // The result tells whether the balance changed. No row adds zero, so comparing the two
        // balances is enough.
        EXPECT_EQ(CoinUtil::AddCoin(add, nullptr), expected != balance);
        EXPECT_EQ(CoinUtil::GetCoins(), expected) << balance << " + " << add;
    }
}

TEST_F(CoinWallet, ARewardPaysExactlyItsAmountAndLeavesNoCoinBehind) {
    for (const int amount : {0, 3, 5, 25}) {
        SetBalance(0);
        int paid = -1;
        CoinUtil::PayReward(amount, RootCanvas(), m_Counter, {&m_Bar, [&paid] { paid = CoinUtil::GetCoins(); }});
        // At most five coins fly, each worth one, and the rest is paid at once: 25 gives 20 now
        // and 5 on landing, while 3 gives nothing until the coins land.
        EXPECT_EQ(CoinUtil::GetCoins(), std::max(amount - 5, 0));
        Wait(2);
        // The callback reads the balance itself, so this shows that it runs after the last coin is
        // paid. It runs for a reward of 0 too.
        EXPECT_EQ(paid, amount);
        EXPECT_EQ(engine::GetScene().Root().TryFind("FlyingCoin(Clone)"), nullptr);
    }
    EXPECT_EQ(m_Counter.text->GetText(), "25");
}

TEST_F(CoinWallet, CoinsInTheAirAreOwedInTheSaveUntilTheyLand) {
    GameData& data = GameData::GetInstance();
    SetBalance(100);
    CoinUtil::PayReward(20, RootCanvas(), m_Counter);
    // The two numbers add up to the full 120 from the start, so a game that ends in mid-air loses
    // nothing.
    EXPECT_EQ(CoinUtil::GetCoins() + data.GetInt(KeyDef::GD_COINS_IN_FLIGHT), 120);
    // The first coin lands after 15 frames, and pays itself though nobody listens any more.
    m_Bar.Destroy();
    Step(15);
    // Of the 20 coins, 15 were paid at once, which made 115, and the first landing adds one more.
    EXPECT_EQ(CoinUtil::GetCoins(), 116);
    EXPECT_EQ(data.GetInt(KeyDef::GD_COINS_IN_FLIGHT), 4);
    Wait(2);
    EXPECT_EQ(CoinUtil::GetCoins(), 120);
    EXPECT_EQ(data.GetInt(KeyDef::GD_COINS_IN_FLIGHT), 0);

    // What a game that ended left in the air is paid at the next start, up to the cap.
    for (const auto& [balance, owed, expected] : {std::tuple{10, 4, 14}, {999'998, 5, 1'000'000}}) {
        SetBalance(balance);
        data.SetInt(KeyDef::GD_COINS_IN_FLIGHT, owed);
        // In the second row 999'998 + 5 would pass the cap, so two coins are paid and the other
        // three are dropped, since nothing stays owed.
        CoinUtil::PayCoinsInFlight();
        EXPECT_EQ(CoinUtil::GetCoins(), expected);
        EXPECT_EQ(data.GetInt(KeyDef::GD_COINS_IN_FLIGHT), 0);
    }
}

TEST_F(CoinWallet, CoinsLandOnTheCounterInTurn) {
    std::vector<std::string> landings;
    const auto land = [&](bool first, int layer, bool last) {
        // Game time is in seconds, so 60 times it, rounded, is the frame number.
        landings.push_back(fmt::format("{} {} {} at {}", first, layer, last, std::lround(engine::GameTime() * 60)));
    };
    CoinUtil::PlayAwingCoinAnim(RootCanvas(), *m_Counter.icon, m_Counter.coinTemplate, 3, {&m_Bar, land}, 9);
    Step(15);
    const Vec2 firstCoin = engine::GetScene().Root().Find("FlyingCoin(Clone)").WorldPosition();
    // The coin still exists in the frame in which it lands, so its place can be compared with the
    // icon's.
    EXPECT_LT(engine::Length(firstCoin - m_Counter.icon->WorldPosition()), 0.001f);
    Wait(1);
    // The coins land five frames apart, and the 9 given to the animation comes back with each
    // landing.
    EXPECT_THAT(landings, testing::ElementsAre("true 9 false at 15", "false 9 false at 20", "false 9 true at 25"));
}

}  // namespace
}  // namespace lexivo
