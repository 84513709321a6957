/*
 * Covers the prize slot's entrance on the home screen and the draw offered after certain levels.
 * Whether either appears depends on scripted answers from the host, and the tests confirm success
 * by the calls the host receives.
 */
#include "promo/fortello_helper.h"

#include "levels/level_manager.h"
#include "support/promo_test.h"

namespace lexivo {
namespace {

class PrizeSlot : public PromoTest {
protected:
    // Both answers are given before the game reaches home, where the entrance is set up.
    void SetUp() override {
        Answer("isFortelloOpen", true);
        Answer("isShowFortello", true);
        Set(KeyDef::GD_GUIDE_LEVEL_REWARD, 1);
    }
    // Passes on the index of the first level whose flag matches. The level configs must be loaded,
    // so call it after reaching home, and at least one level must match, or the index lies past
    // the end.
    static bool CheckALevelWith(bool flag) {
        const auto& levels = LevelManager::Instance()->mAllLevelConfigs;
        const auto level = std::ranges::find(levels, flag, &LevelConfig::fortello);
        return FortelloHelper::GetInstance().Check(static_cast<int>(level - levels.begin()));
    }
};

TEST_F(PrizeSlot, TheEntranceUnlocksAtItsLevelAndNeedsTheHostToBeReady) {
    support::SetUnlockedLevel(*this, 2);
    support::ReachHome(*this);
    EXPECT_TRUE(IsVisible("lock_tip"));
    Tap("Fortello");
    EXPECT_EQ(TopAfterAWhile(), kHome);

    Restart();
    support::SetUnlockedLevel(*this, 3);
    Answer("getCreditsCash", 3.5f);
    support::ReachHome(*this);
    EXPECT_EQ(TextOf("unlock_price"), "3.50");
    // Unlocked, but the host is not ready yet, so the tap ends in an error notice. Once it is
    // ready, the same tap goes to the host and opens no dialog of the game's own.
    TapTo("Fortello", "NetErrorDialog");
    TapTo("btn_ok", kHome);
    Answer("isFortelloReady", true);
    Tap("Fortello");
    EXPECT_EQ(TopAfterAWhile(), kHome);
    EXPECT_THAT(GetHost().CallsOf("showFortelloDetail"), SizeIs(1));
}

TEST_F(PrizeSlot, TheDotShowsOnTheFirstStartOfADayEvenAfterAnUnreadableDate) {
    // Text that is no date must count as never shown, so the dot appears and a proper date
    // replaces it. That is why the start a minute later shows none.
    Set(KeyDef::GD_FORTELLO_HINT_TIME, std::string("yesterday"));
    for (const auto& [later, dot] : {std::pair{0.0, true}, {60.0, false}, {kDay, true}}) {
        StartAgain(later);
        support::ReachHome(*this);
        EXPECT_EQ(IsVisible("Fortello/hint"), dot) << later;
    }
}

TEST_F(PrizeSlot, AFlaggedLevelOffersADrawWhichWaitsForTheHost) {
    support::ReachHome(*this);
    EXPECT_FALSE(CheckALevelWith(false));
    ASSERT_TRUE(CheckALevelWith(true));
    Await("FortelloDialog");
    TapTo("video", "ConnectingDialog");
    // Nothing is tapped from here on: the connecting dialog keeps waiting and hands over by itself
    // as soon as the host reports the slot ready.
    EXPECT_EQ(TopAfterAWhile(), "ConnectingDialog");
    Answer("isFortelloSlotReady", true);
    EXPECT_EQ(TopAfterAWhile(), kHome);
    EXPECT_THAT(GetHost().CallsOf("showFortelloSlot"), SizeIs(1));

    // Withdrawing the answer stops the draw at once, while the entrance is checked after a new
    // start.
    Answer("isShowFortello", false);
    EXPECT_FALSE(CheckALevelWith(true));
    StartAgain();
    support::ReachHome(*this);
    EXPECT_FALSE(IsVisible("Fortello"));
}

}  // namespace
}  // namespace lexivo
