/*
 * Drives the main controller as the host and the player would, through messages, the back key,
 * window sizes and time, and checks what it tells the host, the save and the current layer. Most
 * tests put values in the save or the options first, since the controller reads them as it starts
 * or when its next message comes. A probe layer records what is passed on to it. Messages to the
 * host pile up during a test, so some tests drop the earlier ones before they count.
 */
#include "core/game_main.h"

#include <fstream>

#include "core/prelude.h"
#include "engine/audio/audio_source.h"
#include "store/ad_manager.h"
#include "support/game_test.h"
#include "support/home_steps.h"
#include "support/loopback_server.h"
#include "support/store_steps.h"

namespace lexivo {
namespace {

using support::HostMessage;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// A screen that notes what the main controller tells it.
class Probe : public LayerMain {
public:
    std::vector<std::string> heard;
    int bannerHeight = 0;

    void OnAppPause() override { heard.emplace_back("pause"); }
    void OnAppResume(float seconds) override { heard.push_back(fmt::format("resume {}", seconds)); }
    void OnBackPressed() override { heard.emplace_back("back"); }
    // Returning true claims the message as handled. What is noted is the message as it arrives
    // here, after any change the controller made to it.
    bool HandleMessage(const Message& msg) override {
        heard.push_back(fmt::format("{} {} {}", msg.what, msg.arg1, msg.arg2));
        return true;
    }
    bool OnBannerChange(int height) override {
        bannerHeight = height;
        return true;
    }
};

class MainController : public support::GameTest {
protected:
    // It is still entering when this returns.
    Probe& PushProbe() {
        support::ReachHome(*this);
        // The class must be registered under its name before the template can carry it as a
        // component.
        GetEngine().Components().Add<Probe>("Probe");
        const TemplatePtr screen = ResourceManager::LoadUITemplate("UIRes/Common/Spinner");
        Fields fields;
        // Bind ties the members to their names in the field table, so it has to come before the
        // text "true" can be set on one of them.
        screen->Root().Add<Probe>().Bind(fields);
        fields.Set("m_BannerLayoutEnable", "true", {screen->Root(), screen->Root(), engine::GetResources()});
        // The cast to a reference throws if the top component is of another class, so a wrong
        // layer ends the test here instead of giving a null.
        return dynamic_cast<Probe&>(GameMain::Instance()->AddLayer(screen));
    }
    // The last argument travels as text, which leaves room for times in milliseconds that are too
    // large for an int.
    void Tell(int what, int arg1, const std::string& extra) { SendMessage("GameMain", {what, arg1, 0, extra}); }
    void ReportStartGameAdvertLoaded() { SendMessage("AdManager", {4305, 7849, 0, ""}); }
    // Counts only the 4301 messages that carry the same number as the loading report above. The
    // count covers everything since the messages were last dropped.
    size_t StartGameAdverts() { return std::ranges::count(SentMessages(4301), 7849, &HostMessage::arg1); }
    // The sources are numbered in the order they sit on the object: 0 plays the music, 1 the
    // sounds and 2 the other sounds. A wrong index throws.
    engine::AudioSource& Channel(int index) { return *FindObject("GameMain").GetAll<engine::AudioSource>().at(index); }

    // The calls to the host so far, each as its method and first argument.
    std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        for (const engine::HostCall& call : GetHost().Calls()) {
            // A call without arguments gets an empty value, which none of the three checks below
            // accepts, so only its method is noted. A call with 7.25 becomes
            // "readyToHideSplashScreen 7.25".
            const engine::HostValue first = call.args.empty() ? engine::HostValue() : call.args.front();
            calls.push_back(call.method);
            if (const auto* number = std::get_if<int>(&first)) calls.back() += fmt::format(" {}", *number);
            if (const auto* seconds = std::get_if<float>(&first)) calls.back() += fmt::format(" {}", *seconds);
            if (const auto* text = std::get_if<std::string>(&first)) calls.back() += " " + *text;
        }
        return calls;
    }
};

TEST_F(MainController, StartsUpInOrderAndShowsOnlyTheHomeScreen) {
    // With this value and a last level in the save the player counts as a returning one, for whom
    // message 4410 is sent.
    Set("guide_new_player", 1);
    Set("last_level_id", 2);
    Start();
    const std::vector<std::string> expected{"sendMessage 4410", "upload101Statistics word_game_begin",
                                            "upload103Statistics word_game_begin", "readyToHideSplashScreen 7.25",
                                            "sendMessage 4404"};
    std::vector<std::string> calls = Calls();
    // Other calls may come in between, so they are removed. Repeats of the expected ones stay, and
    // a call made twice or out of order still fails.
    std::erase_if(calls, [&](const std::string& call) { return std::ranges::count(expected, call) == 0; });
    EXPECT_EQ(calls, expected);
    // The tab is the last level from the save.
    EXPECT_THAT(SentStatistics("word_game_begin"), testing::Each(testing::Field(&support::Statistic::tab, "2")));

    EXPECT_THAT(Stack(), ElementsAre("Home"));
    // The other layers may exist already, but they have to be inactive.
    for (const Object* layer : FindObject("Layers").Children())
        EXPECT_EQ(layer->IsActive(), layer->Name() == "Home") << layer->Name();
}

TEST_F(MainController, ANewPlayerIsNotKeptWaitingForLevelPacks) {
    Start();
    EXPECT_THAT(SentMessages(4410), IsEmpty());
}

TEST_F(MainController, TheStartGameAdvertNeedsBothTheSplashsEndAndItsOwnLoading) {
    ReportStartGameAdvertLoaded();
    // The splash was announced for 7.25 seconds, so it is still up after 7 and gone after 7.5.
    Wait(7);
    EXPECT_THAT(Calls(), Not(Contains("hideSplashScreen")));
    EXPECT_EQ(StartGameAdverts(), 0);
    Wait(0.5);
    EXPECT_THAT(Calls(), Contains("hideSplashScreen"));
    EXPECT_EQ(StartGameAdverts(), 1);
    EXPECT_THAT(SentStatistics("ad_full_trigger"), ElementsAre(support::Statistic{"ad_full_trigger", "", "1", "0"}));

    Restart();
    // Drops what the first run sent, so that the counts below start from zero.
    Sent();
    Wait(8);
    EXPECT_EQ(StartGameAdverts(), 0);
    ReportStartGameAdvertLoaded();
    // The second report finds the advert already shown and must not bring another.
    ReportStartGameAdvertLoaded();
    EXPECT_EQ(StartGameAdverts(), 1);
}

TEST_F(MainController, NoAdvertFollowsTheSplashUntilTheTermsAreAcceptedOrOncePlayHasBegun) {
    Answer("IsCheckTos", false);
    // Both conditions from the test above are met here, so only the terms can be holding the
    // advert back.
    ReportStartGameAdvertLoaded();
    Wait(8);
    EXPECT_EQ(StartGameAdverts(), 0);

    // This message brings the advert although the host still answers false to IsCheckTos. Once
    // isEnterGame is set, the same message adds none.
    Send("GameMain", "ShowStartGameFullScreenAgain", "");
    EXPECT_EQ(StartGameAdverts(), 1);
    AdManager::Shared().isEnterGame = true;
    Send("GameMain", "ShowStartGameFullScreenAgain", "");
    EXPECT_EQ(StartGameAdverts(), 1);
}

TEST_F(MainController, LayersLearnHowLongAPauseWasAndTheVideoIsCheckedAfterIt) {
    Probe& probe = PushProbe();
    // Reaching the home screen sends messages too, and only those that follow the resume are to be
    // counted.
    Sent();
    // No pause came before this resume, so its length is 0 and not the whole time stamp.
    Tell(13, 0, "62500");
    EXPECT_THAT(probe.heard, ElementsAre("resume 0"));
    EXPECT_EQ(SentMessages(4303).size(), 1);

    // Times are in milliseconds and the pause is cut to whole seconds: 62500 - 1000 = 61500 gives
    // 61. The second row needs more than 32 bits. A clock that went back, or a time that cannot be
    // read, gives 0.
    for (const auto& [pause, resume, heard] : {std::tuple{"1000", "62500", "resume 61"},
                                               {"1800000000000", "1800000002999", "resume 2"},
                                               {"5000", "4000", "resume 0"},
                                               {"now", "62500", "resume 0"},
                                               {"1000", "", "resume 0"}}) {
        probe.heard.clear();
        Tell(12, 0, pause);
        EXPECT_TRUE(probe.IsAppPausing());
        Tell(13, 0, resume);
        EXPECT_FALSE(probe.IsAppPausing());
        EXPECT_THAT(probe.heard, ElementsAre("pause", heard));
    }
}

TEST_F(MainController, TheOverlayPermissionsRewardGoesToTheCurrentLayer) {
    Probe& probe = PushProbe();
    SendMessage("GameMain", {26, 5, 7, ""});
    SendMessage("GameMain", {9999, 5, 7, ""});
    // Message 26 reaches the layer as 20018 with 100 in place of the first argument, while the
    // second passes through. The unknown 9999 does not reach it at all.
    EXPECT_THAT(probe.heard, ElementsAre("20018 100 7"));
}

TEST_F(MainController, DeveloperCommandsChangeTheSaveWithinItsLimits) {
    // A default of -1 tells a deleted key from one that holds 0, as after set_coin with -3.
    constexpr int kAbsent = -1;
    // The rows share one save, so each starts from what the last one left: the unknown "set_coins"
    // keeps the 900. Values out of range are cut to the nearest limit, 0 or 1'000'000 for coins
    // and 50 at the top for the piggy bank.
    for (const auto& [command, arg, key, expected] : {std::tuple{"set_coin", 900, "coins", 900},
                                                      {"set_coins", 5, "coins", 900},
                                                      {"set_coin", -3, "coins", 0},
                                                      {"set_coin", 2'000'000, "coins", 1'000'000},
                                                      {"delete_key_coins", 0, "coins", kAbsent},
                                                      {"set_piggy_bank_coin", 20, "piggy_bank_coin", 20},
                                                      {"set_piggy_bank_coin", 80, "piggy_bank_coin", 50},
                                                      {"set_level", 15, "unlocked_level_id", 15}}) {
        Tell(4104, arg, command);
        EXPECT_EQ(GetInt(key, kAbsent), expected) << command << " " << arg;
    }
}

TEST_F(MainController, ADismissedRedDotComesBackForAnotherVersion) {
    // The save lasts from row to row, so each reply is compared with the version stored by the one
    // before. A new number under the same name is enough to bring the dot back, and so is a new
    // name with the same number.
    for (const auto& [name, number, unseen] :
         {std::tuple{"1.5", 5, false}, {"1.5", 5, false}, {"1.5", 6, true}, {"1.6", 6, true}, {"1.6", 6, false}}) {
        const std::string reply = DumpJson({{"version_name", name}, {"version_number", number}});
        const support::LoopbackServer server([&](httplib::Server& routes) { routes.Get(".*", support::Reply(reply)); });
        Restart();
        // The address differs for each server, so it has to be set after the restart and before
        // the wait in which the version is fetched.
        Options().settings.services.version = server.Url();
        Set("reddot_home", 1);
        Wait(0.5);
        EXPECT_EQ(GameMain::Instance()->IsUpdateUnseen("reddot_home"), unseen) << reply;
        // This dot was never dismissed, so it is unseen whatever the version.
        EXPECT_TRUE(GameMain::Instance()->IsUpdateUnseen("reddot_pause")) << reply;
        EXPECT_EQ(GetString("net_version_name"), name);
        EXPECT_EQ(GetInt("net_version_code"), number);
    }
}

TEST_F(MainController, AnOldSignInCounterIsMigratedOnce) {
    // A save that is not yet marked has its counter converted, 5 to 28 and 1 to 0, and its reward
    // date cleared. A marked one keeps both.
    for (const auto& [migrated, before, after] : {std::tuple{0, 5, 28}, {0, 1, 0}, {1, 5, 5}}) {
        Restart();
        Set("update_sign_in", migrated);
        Set("total_sign_in", before);
        Set("last_sign_in_reward_time", std::string("2027-03-10"));
        // The values must be in the save by now, because the migration runs during the start.
        Start();
        EXPECT_EQ(GetInt("update_sign_in"), 1);
        EXPECT_EQ(GetInt("total_sign_in"), after);
        EXPECT_EQ(GetString("last_sign_in_reward_time"), migrated ? "2027-03-10" : "");
    }
}

TEST_F(MainController, TheBackKeyReachesOnlyASettledLayerThatAllowsIt) {
    Probe& probe = PushProbe();
    // The layer is still entering, so this press is lost. It is not kept for later either, as the
    // list is still empty after the wait.
    Back();
    Wait(1);
    probe.canEscape = false;
    Back();
    EXPECT_THAT(probe.heard, IsEmpty());
    probe.canEscape = true;
    Back();
    Wait(1);
    EXPECT_THAT(probe.heard, ElementsAre("back"));
}

TEST_F(MainController, TheBannersPixelsBecomeCanvasUnitsInAWindowOfAnySize) {
    // Half the canvas width, so one pixel of the window is two canvas units.
    Options().size = {540, 960};
    const Probe& probe = PushProbe();
    const auto lift = [&] {
        // The layer learns the new height in the next frame, not at the moment the banner or the
        // window changes.
        Step();
        return probe.bannerHeight;
    };
    support::ShowBanner(*this, 90);
    // Twice 90 would be 180, but the layer gets the 200 that 100 pixels would give. The 120 units
    // in the wider window below show that 200 is not itself a lower limit.
    EXPECT_EQ(lift(), 200);
    support::ShowBanner(*this, 120);
    EXPECT_EQ(lift(), 240);
    GetEngine().Resize({1080, 1920});
    EXPECT_EQ(lift(), 120);
    support::CloseBanner(*this);
    EXPECT_EQ(lift(), 0);
    GetEngine().Resize({540, 960});
    // Going back to the small window must not revive the height of a closed banner.
    EXPECT_EQ(lift(), 0);
}

TEST_F(MainController, ANarrowScreenFitsTheCanvasByItsWidthAndAnyOtherByItsHeight) {
    // The canvas is designed for 1080 by 1920. The first window is narrower than that, so the
    // width stays 1080 and the height is 1080 * 1080 / 540 = 2160. The last is wider, so the
    // height stays 1920 and the width is 1600 * 1920 / 960 = 3200.
    for (const auto& [window, canvas] : {std::pair<engine::Vec2i, Vec2>{{540, 1080}, {1080, 2160}},
                                         {{1080, 1920}, {1080, 1920}},
                                         {{1600, 960}, {3200, 1920}}}) {
        GetEngine().Resize(window);
        Step();
        EXPECT_LT(engine::Length(SceneUtil::GetCanvasSize() - canvas), 0.01f) << window.x;
    }
}

TEST_F(MainController, EachSavedSwitchSilencesOnlyItsOwnChannels) {
    for (const bool musicOff : {false, true}) {
        Restart();
        // A stored 1 means off in spite of the key's name. The two switches are set against each
        // other, so a channel that follows the wrong one is caught.
        Set("music_open", int{musicOff});
        Set("sound_open", int{!musicOff});
        Start();
        GameMain::PlaySound("get_coin");
        GameMain::PlayOtherSound("spell_error");
        // A silenced channel has no clip at all, so null is expected there and not a clip at zero
        // volume.
        const auto clip = [](bool plays, const char* name) {
            return plays ? ResourceManager::LoadAudioClip(name) : nullptr;
        };
        EXPECT_EQ(Channel(0).Clip(), clip(!musicOff, "home_bgm"));
        EXPECT_EQ(Channel(1).Clip(), clip(musicOff, "get_coin"));
        EXPECT_EQ(Channel(2).Clip(), clip(musicOff, "spell_error"));
    }
}

TEST_F(MainController, ThePlayerIsToldOnceWhereAnUnreadableSaveWasKept) {
    // The stream is a temporary that closes at the end of this statement, so the whole file is on
    // disk before the engine opens it as a save.
    std::ofstream(DataFolder() / "save.db") << std::string(4096, 'x');
    support::WaitForLayer(*this, LayerDef::DIALOG_DAILY_REWARD);
    // The notice waits its turn: it appears only after the daily reward has been collected.
    support::TapTo(*this, "collect", "NoticeDialog");
    EXPECT_TRUE(ShowsText(engine::GetPreferences().MovedAside().value().filename().string()));
    Tap("button_positive");
    Wait(1);
    EXPECT_THAT(Stack(), Not(Contains("NoticeDialog")));

    // The second run finds a readable save, so there is nothing to tell.
    Restart();
    Wait(1);
    EXPECT_THAT(Stack(), Not(Contains("NoticeDialog")));
}

}  // namespace
}  // namespace lexivo
