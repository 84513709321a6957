/*
 * Plays the host to the advert code of a running game: numbered messages go in through Tell, and
 * the messages the game sends back are compared. A listener hung on an object under the canvas
 * records what the advert code tells the rest of the game. Most tests bring the game to a level,
 * empty the log of sent messages, act and look at what was sent. TakeModules empties the log as it
 * reads, so anything else wanted from it has to be read first.
 */
#include "store/ad_manager.h"

#include "core/prelude.h"
#include "store/awing_chest_controller.h"
#include "support/game_test.h"
#include "support/store_steps.h"

namespace lexivo {
namespace {

using support::HostMessage;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Compared letter for letter with the layers' names. A wrong letter would pass unnoticed where the
// dialog must be absent.
constexpr char kWaiting[] = "RewardVideoLodingDialog";

class Adverts : public support::GameTest {
protected:
    using Event = std::array<int, 3>;

    void Tell(int what, int arg1 = 0, int arg2 = 0) { SendMessage("AdManager", {what, arg1, arg2, ""}); }

    // Starts the game with this many levels behind the player, and listens to the adverts.
    void StartAt(int level) {
        Wait(1);
        Set("unlocked_level_id", level);
        m_Listener = FindObject("Canvas").AddChild("listener");
        // The callback is tied to the listener object, so destroying that object silences it. A -1
        // marks a value the notice is not about: {-1, 0, 140} concerns only the banner and its
        // size.
        AdManager::AddADUpdateListener({m_Listener.Get(), [this](int video, int banner, int size) {
                                            m_Events.push_back({video, banner, size});
                                        }});
        Sent();
    }
    // The modules that have been asked for with this message, after one more frame; all calls are then forgotten.
    std::vector<int> TakeModules(int what) {
        Step();
        std::vector<int> modules;
        for (const HostMessage& message : SentMessages(what)) modules.push_back(message.arg1);
        Sent();
        return modules;
    }
    Ref<AwingChestController> PausedChest() {
        auto& chest = Instantiate(ResourceManager::LoadUITemplate("UIRes/Common/AwingChest"), FindObject("Canvas"))
                          .Get<AwingChestController>();
        Wait(1);
        chest.stopAnim();
        return chest;
    }
    // Lets a second of game time pass, which also gives a dialog time to open or close between two
    // steps.
    bool Moves(const Component& chest) {
        const Vec2 before = chest.GetObject().WorldPosition();
        Wait(1);
        return chest.GetObject().WorldPosition() != before;
    }

    Ref<Object> m_Listener;
    std::vector<Event> m_Events;
};

TEST_F(Adverts, LoadInTwoRoundsUnlessTheyAreRemoved) {
    EXPECT_THAT(TakeModules(4300), ElementsAre(7849, 7562, 7790));
    Wait(10);
    EXPECT_THAT(TakeModules(4300), ElementsAre(7563, 7788, 7789));

    for (const auto& [key, value] : {std::pair{"remove_ads", 1}, {"subscribed_sku_index", 11}}) {
        // A fresh start for each key. 11 seconds cover both rounds of loading, the second of which
        // came after 10 above, and level 20 rules out the sparing of the first levels as the cause
        // of the silence.
        Restart();
        Set(key, value);
        Wait(11);
        Set("unlocked_level_id", 20);
        for (const int module : {7562, 7849, 7788}) Tell(4305, module);
        Tell(4314);
        EXPECT_FALSE(AdManager::canShowQuitGameFullScreen());
        EXPECT_THAT(SentMessages(4300), IsEmpty()) << key;
        EXPECT_THAT(TakeModules(4301), IsEmpty()) << key;
        Set(key, 0);
    }
}

TEST_F(Adverts, TheFirstLevelsAreSparedAllButTheStartGameAdvert) {
    StartAt(3);
    Tell(4305, 7562);
    Tell(4314);
    AdManager::ShowFullScreenAd(7849);
    EXPECT_THAT(TakeModules(4301), ElementsAre(7849));

    // Level 4 is enough for message 4314 to bring out an advert; at level 3 it brought out none.
    Set("unlocked_level_id", 4);
    Tell(4314);
    EXPECT_THAT(SentMessages(4301), ElementsAre(HostMessage{4301, 7789, 7789, ""}));
}

TEST_F(Adverts, AClosedBannerIsLoadedAnewBeforeItShowsAgain) {
    StartAt(4);
    support::ShowBanner(*this, 140);
    EXPECT_EQ(SentStatistics("word_banner_trigger").size(), 1);
    EXPECT_THAT(TakeModules(4301), ElementsAre(7562));
    // A size reported for another module must not reach the listener: 500 is missing from the
    // events below.
    Tell(4306, 7790, 500);
    support::CloseBanner(*this);

    AdManager::ShowBanner();
    Step();
    EXPECT_THAT(SentMessages(4301), IsEmpty());
    EXPECT_THAT(TakeModules(4300), ElementsAre(7562));

    // With the flag down a loaded banner is not shown. It is still there once the flag is up, and
    // ShowBanner brings it out.
    AdManager::Shared().canShowBanner = false;
    Tell(4305, 7562);
    EXPECT_THAT(TakeModules(4301), IsEmpty());
    AdManager::Shared().canShowBanner = true;
    AdManager::ShowBanner();
    EXPECT_THAT(TakeModules(4301), ElementsAre(7562));

    AdManager::hideBanner();
    EXPECT_THAT(TakeModules(4302), ElementsAre(7562));
    EXPECT_THAT(m_Events, ElementsAre(Event{-1, 0, 140}, Event{-1, 1, -1}, Event{-1, 1, -1}));
}

TEST_F(Adverts, OnlyTheQuitAdvertsEndQuitsTheGame) {
    StartAt(4);
    EXPECT_FALSE(AdManager::canShowQuitGameFullScreen());
    Tell(4305, 7788);
    EXPECT_TRUE(AdManager::canShowQuitGameFullScreen());
    Tell(4307, 7790);
    EXPECT_FALSE(HasQuit());
    Tell(4307, 7788);
    EXPECT_TRUE(HasQuit());
}

TEST_F(Adverts, AVideoAskedForTooSoonStartsByItselfEvenWhileItsDialogIsAppearing) {
    StartAt(0);
    // 0.05 seconds catches the dialog still appearing, 1.0 finds it standing.
    for (const double delay : {0.05, 1.0}) {
        const auto chest = PausedChest();
        EXPECT_FALSE(AdManager::Instance()->WatchVideo(2, 17, chest.Get()));
        Wait(delay);
        EXPECT_EQ(Top(), kWaiting);
        support::MakeVideoReady(*this);
        EXPECT_EQ(support::FinishVideo(*this), (HostMessage{4304, 2, 17, ""}));
        EXPECT_THAT(Stack(), Not(Contains(kWaiting)));
        EXPECT_FALSE(chest);
        EXPECT_EQ(SentMessages(4303).size(), 2);
        EXPECT_THAT(std::exchange(m_Events, {}), ElementsAre(Event{0, -1, -1}, Event{1, -1, -1}));
    }
    EXPECT_EQ(GetInt("coins"), 125);
}

TEST_F(Adverts, GivingUpOnAVideoByButtonOrBackKeyLetsTheChestDriftOn) {
    StartAt(0);
    for (const bool byKey : {false, true}) {
        AdManager::CheckVideo();
        const auto chest = PausedChest();
        AdManager::Instance()->WatchVideo(4, 0, chest.Get());
        EXPECT_FALSE(Moves(*chest));
        byKey ? Back() : Tap("button_negative");
        EXPECT_TRUE(Moves(*chest));
        // The video that becomes ready now must not start: giving up also drops the request.
        support::MakeVideoReady(*this);
        EXPECT_THAT(TakeModules(4304), IsEmpty());
    }
}

TEST_F(Adverts, TheShopsOfferPaysOnlyWhenItsVideoIsWatched) {
    StartAt(0);
    support::MakeVideoReady(*this);
    AdManager::Instance()->showWatchVideoDialog(1, 6);
    Wait(1);
    Tap("decline");
    Wait(1);
    EXPECT_EQ(SentStatistics("word_video_exit").size(), 1);
    EXPECT_THAT(TakeModules(4304), IsEmpty());

    AdManager::Instance()->showWatchVideoDialog(1, 6);
    Wait(1);
    // In this dialog button_negative starts the video, as the 4304 that follows shows, whereas in
    // the waiting dialog above the same name gives up.
    Tap("button_negative");
    EXPECT_EQ(support::FinishVideo(*this), (HostMessage{4304, 1, 6, ""}));
    EXPECT_EQ(GetInt("coins"), 150);
}

TEST_F(Adverts, ADestroyedListenerHearsNothing) {
    StartAt(0);
    m_Listener->DestroyNow();
    support::MakeVideoReady(*this);
    EXPECT_THAT(m_Events, IsEmpty());
}

}  // namespace
}  // namespace lexivo
