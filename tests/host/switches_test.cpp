/*
 * Starts the desktop host with different settings and checks what the game gets back from it,
 * through AppUtils queries and through messages to named receivers. Tests fill in m_HostOptions
 * before StartHost, then send messages or press panel buttons. Heard hands out the messages that
 * came for a receiver since it was last asked, so the order of these calls matters. A second start
 * within a test plays the next launch: m_Folder and the clock carry over, and what is still known
 * then had been saved.
 */
#include "app/settings.h"
#include "core/app_utils.h"
#include "engine/storage/files.h"
#include "host/event_log.h"
#include "host/host_test.h"

namespace host {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
namespace AppUtils = lexivo::AppUtils;

class HostSwitches : public HostTest {
protected:
    // Reads from the source tree and not from the test's folder, so these tests also fail when an
    // edit to the settings files there breaks them. The options have to be replaced before
    // StartHost.
    void StartWith(const std::string& settingsFile) {
        m_HostOptions.settings = lexivo::Settings::Load(LEXIVO_SOURCE_DIR "/" + settingsFile).host;
        StartHost();
    }
    void StartWithEverything() { StartWith("settings.everything.toml"); }

    // A log that does not exist reads as empty, so its size counts as 0 and a search in it fails
    // as an ordinary mismatch.
    std::string Log(const std::string& name) { return engine::ReadFile(m_Folder / ("host/" + name)).value_or(""); }
};

TEST_F(HostSwitches, EveryFlagIsOffInTheExampleAndOnWithEverything) {
    for (const bool on : {false, true}) {
        on ? StartWithEverything() : StartWith("settings.example.toml");
        for (const auto flag :
             {AppUtils::IsGoldernFingerEnabled, AppUtils::canShowInfoFlowEntrance, AppUtils::isFromBuyChannel,
              AppUtils::IsFortelloOpen, AppUtils::IsFortelloReady, AppUtils::IsFortelloSlotReady,
              AppUtils::ShowFortelloSlot, AppUtils::isShowInfoFlowDialog, AppUtils::isShowFortello,
              AppUtils::showSubscriptionEveryTime, AppUtils::ShowLevelChapterOnFirst,
              AppUtils::ShowNewSubscriptionStyle})
            EXPECT_EQ(flag(), on);
        // This one runs the other way: true with the example settings, false with everything
        // switched on.
        EXPECT_NE(AppUtils::IsCheckTos(), on);
    }
    // The loop ended with the settings that switch everything on, and m_HostOptions still holds
    // them.
    const RedeemCode& tooLate = m_HostOptions.settings.redeemCodes.at("TOOLATE");
    EXPECT_EQ(tooLate.coins, 500);
    EXPECT_EQ(tooLate.lastDay, engine::DateTime(2020, 12, 31));
    // An entry with a last day but no coins, one with the key "coin", and a bare number in place
    // of a table: each has to stop the loading and not be passed over.
    for (const char* faulty : {"[redeem.A]\nlast_day = \"2020-12-31\"", "[redeem.A]\ncoin = 5", "[redeem]\nA = 5"})
        EXPECT_THROW(lexivo::Settings::Parse(faulty, "file"), std::runtime_error) << faulty;
}

// A call that the host does not take is a reported error, which fails the test.
TEST_F(HostSwitches, AnswersEveryOtherQueryAndCall) {
    StartHost();
    EXPECT_TRUE(AppUtils::HasAndroidHost() && AppUtils::HasMarket() && AppUtils::HasNetwork());
    EXPECT_TRUE(AppUtils::isAfterVersionM());
    for (const auto text : {AppUtils::GetLang, AppUtils::GetCountry, AppUtils::GetAndroidID, AppUtils::GetTimeZone})
        EXPECT_NE(text(), "");
    EXPECT_EQ(AppUtils::GetInternalStorage(), m_Folder.Path());
    EXPECT_EQ(AppUtils::GetIntentEnterSceneName(), "");
    EXPECT_EQ(AppUtils::CurrentTimeMillis(), m_Clock.WallMillis());
    EXPECT_EQ(AppUtils::Decrypt("{}"), "{}");
    // An exact match is possible because the host takes its time from m_Clock.
    EXPECT_THAT(AppUtils::GetSubscriptionFakeCountAbtest(), ElementsAre(m_Clock.WallMillis(), 0, 0));

    AppUtils::ReadyToHideSplashScreen(1);
    AppUtils::HideSplashScreen();
    AppUtils::SetSharedPreferencesLong("key", 1);
    AppUtils::UACTrackEvent("event");
    AppUtils::PlayVideo("film.mp4");
    AppUtils::SendHostMessage(SUBSCRIPTION_SHOW);
    AppUtils::SendHostMessage(MSG_IAP_START_QUERY, 1);
    AppUtils::openFacebookHomePage();
    // Posted with a delay of 500 ms: nothing may be heard after 0.4 s, and the answer has to be
    // there after 0.6 s in all.
    AppUtils::PostHostMessage(MSG_GDPR_CHECK, 0, 0, 500);
    Wait(0.4);
    EXPECT_THAT(m_OpenedUrls, ElementsAre(m_DesktopHost->AboutPage()));
    EXPECT_THAT(Heard("GameMain"), IsEmpty());
    Wait(0.2);
    EXPECT_THAT(Heard("GameMain"), ElementsAre(HostMessage{MSG_GDPR_NOTIFY_TO_HOLVEN_CHECK_RESULT, 0}));
}

TEST_F(HostSwitches, TheGameStaysPausedUntilBothTheFocusIsBackAndThePanelIsGone) {
    StartHost();
    // Two things hold the game here, the lost focus and the panel that the message opens. They
    // bring one pause between them, and the returning focus alone brings no resume; that comes
    // when the panel is confirmed.
    m_Engine->SetFocused(false);
    const std::string pausedAt = std::to_string(m_Clock.WallMillis());
    Send(MSG_TURN_TO_GP_VIA_HOLVEN);
    m_Engine->SetFocused(true);
    Step();
    EXPECT_THAT(Heard("GameMain"), ElementsAre(HostMessage{MSG_ON_PAUSE, 0, 0, pausedAt}));
    Choose("host_confirm");
    EXPECT_THAT(Heard("GameMain"), ElementsAre(Field(&HostMessage::what, MSG_ON_RESUME)));
}

TEST_F(HostSwitches, LogsStayBoundedAndEventsNeverPushFeedbackOut) {
    StartHost();
    // The line break has to arrive in the log as a backslash and an n, which keeps the entry on
    // one line. The byte \xff is not valid UTF-8 and must not cost the entry.
    Send(MSG_SEND_FEEDBACK_TEXT_VIA_HOLVEN, 0, 0, "More\nlevels \xff");
    for (int i = 0; i < 900; ++i) AppUtils::Upload103("event", std::string(1000, 'x'), "", i);
    Step();
    EXPECT_THAT(Log("feedback.log"), HasSubstr("More\\nlevels"));
    // The newest event, with index 899, has to end the current log: older events make way, not new
    // ones.
    EXPECT_THAT(Log("events.log"), testing::EndsWith(",899]\n"));
    // Events are spread over two files. The 2200 bytes on top leave each file 1100, enough for one
    // entry of a little over 1000 bytes that crosses the limit.
    EXPECT_LT(Log("events.log").size() + Log("events.old.log").size(), 2 * EventLog::kFullBytes + 2200);
}

TEST_F(HostSwitches, NothingIsLoggedWithoutConsentAndARefusalErasesEverything) {
    // Takes the latest answer, whose arg1 is 1 when the player still has to be asked. It also
    // empties what GameMain has heard, on which the exact match after the refusal relies.
    const auto isAsked = [this] {
        Send(MSG_GDPR_CHECK);
        return Heard("GameMain").back().arg1 == 1;
    };
    StartWithEverything();
    AppUtils::Upload101("before");
    EXPECT_TRUE(isAsked());
    // Not even the folder may exist before the player has answered.
    EXPECT_FALSE(exists(m_Folder / "host"));
    Send(MSG_GDPR_AGREE);
    Send(MSG_REQUEST_UPDATE_USER, 3, 0, "Robin");

    StartWithEverything();
    AppUtils::Upload101("after");
    EXPECT_FALSE(isAsked());
    EXPECT_THAT(Log("events.log"), HasSubstr("after"));
    Send(MSG_REQUEST_AUTHORIZE_USER);
    EXPECT_THAT(Heard("WeekendEventManager"), Contains(Field(&HostMessage::extra, "Robin")));

    // The refusal works at once, without a restart: the name falls back to Player1, and the later
    // upload does not bring the folder back.
    Send(MSG_GDPR_DISAGREE, 2);
    EXPECT_THAT(Heard("GameMain"), ElementsAre(HostMessage{MSG_GDPR_NOTIFY_TO_HOLVEN_DISAGREE_RESULT, 1}));
    AppUtils::Upload101("refused");
    Send(MSG_REQUEST_AUTHORIZE_USER);
    EXPECT_THAT(Heard("WeekendEventManager"), Contains(Field(&HostMessage::extra, "Player1")));
    EXPECT_FALSE(exists(m_Folder / "host"));
    // The game's own save lies outside the host's folder and survives the refusal.
    EXPECT_TRUE(exists(engine::Engine::SaveFile(m_Folder.Path())));
}

// The game uploads its totals at every start, also before the player has answered, and after a refusal has erased them.
TEST_F(HostSwitches, TheProfileIsWrittenOnlyOnceThePlayerAgrees) {
    const auto allTime = [this] {
        Send(MSG_REQUEST_RANK_INFO, 2, 0, "119");
        return HeardJson("WeekendEventManager", MSG_RESULT_RANK_INFO)["me"];
    };
    StartWithEverything();
    Send(MSG_REQUEST_UPLOAD_SCORE, 500, 2, "119");
    Send(MSG_REQUEST_UPDATE_USER, 3, 0, "Robin");
    // The score counts before the consent although nothing is on disk: the host keeps it in memory
    // until the player answers.
    EXPECT_EQ(allTime()["score"], 500);
    EXPECT_FALSE(exists(m_Folder / "host"));
    // Agreeing also writes what was gathered earlier. Neither score nor name is sent again, yet
    // the next start knows both.
    Send(MSG_GDPR_AGREE);

    StartWithEverything();
    EXPECT_EQ(allTime()["score"], 500);
    EXPECT_EQ(allTime()["name"], "Robin");
    Send(MSG_GDPR_DISAGREE, 2);

    StartWithEverything();
    Send(MSG_REQUEST_UPLOAD_SCORE, 500, 2, "119");
    EXPECT_FALSE(exists(m_Folder / "host"));
}

// The game's start-up dialogs wait for the answer, however the player gives it.
TEST_F(HostSwitches, EveryRequestForTheNewsWindowIsAnswered) {
    for (const auto& [feed, button] : {std::pair{false, "host_confirm"}, {false, "back"}, {true, "back"}}) {
        m_HostOptions.settings.newsFeed = feed;
        StartHost();
        Tell("checkFloatWindowPermission");
        // Compared as a string_view, since == on two char pointers would compare addresses and not
        // text.
        if (std::string_view(button) == "back") {
            Wait(0.3);
            Back();
            Wait(0.3);
        } else {
            Choose(button);
        }
        EXPECT_THAT(Heard("GameMain"), Contains(HostMessage{MSG_GOT_ALERT_WINDOW_PERMISSION, 0, 0})) << feed << button;
    }
}

TEST_F(HostSwitches, APretendedUpdateTakesEffectAtTheNextStart) {
    // Asks the server anew at each call, so the result follows the host that is running now.
    const auto announced = [this] {
        return nlohmann::json::parse(Fetch(m_DesktopHost->ServerAddress() + "/api/v1/product/versions?lang=en").body);
    };
    StartHost();
    const std::string installed = AppUtils::GetVersionName();
    EXPECT_EQ(announced()["version_name"], installed);

    StartWithEverything();
    // stof reads only the leading number, so this compares 1.10 as 1.1, which is less than 1.9.
    EXPECT_GT(std::stof(announced()["version_name"].get<std::string>()), std::stof(AppUtils::GetVersionName()));
    Send(MSG_TURN_TO_GP_VIA_HOLVEN, 1);
    Choose("host_confirm");
    EXPECT_TRUE(m_Engine->WantsToQuit());
    // Confirming makes the engine want to quit, but this run keeps its old version. Only the next
    // start reports the new one, and then the server announces nothing newer.
    EXPECT_EQ(AppUtils::GetVersionName(), installed);

    StartWithEverything();
    EXPECT_EQ(announced()["version_name"], AppUtils::GetVersionName());
    EXPECT_EQ(announced()["version_number"], AppUtils::GetVersionCode());
}

TEST_F(HostSwitches, TheNewsQuizPaysOnceADayUntilTheGameHasCollected) {
    const auto isReward = Field(&HostMessage::what, testing::AnyOf(21, 22));
    StartWithEverything();
    // Refuses first and allows second, so the latest choice has to win and the permission stays
    // granted for the rest of the test.
    for (const bool allow : {false, true}) {
        Tell("checkFloatWindowPermission");
        Choose(allow ? "host_confirm" : "host_cancel");
        EXPECT_THAT(Heard("GameMain"), Contains(HostMessage{MSG_GOT_ALERT_WINDOW_PERMISSION, 0, allow}));
        EXPECT_EQ(AppUtils::hasFloatWindowPermission(), allow);
    }
    Send(MSG_OPEN_GAME_NEWS);
    Choose("host_answer_1");
    EXPECT_THAT(Heard("GameMain"), Contains(isReward));

    // The reward was announced but not collected, so it has to come again after a restart, and to
    // stop once the game reports that it got it.
    StartWithEverything();
    Send(MSG_CHECK_MINI_WINDOW);
    EXPECT_THAT(Heard("GameMain"), ElementsAre(isReward));
    Send(MSG_CHECK_MINI_WINDOW_REWARD_GOT);
    Send(MSG_CHECK_MINI_WINDOW);
    EXPECT_THAT(Heard("GameMain"), IsEmpty());

    // Closes the panel again with host_cancel, so that each call starts without one and no quiz is
    // answered on the way.
    const auto offersQuiz = [this] {
        Send(MSG_OPEN_GAME_NEWS);
        Wait(0.3);
        const bool offered = Shows("quiz");
        Choose("host_cancel");
        return offered;
    };
    EXPECT_FALSE(offersQuiz());
    m_Clock.SkipWall(86400);
    EXPECT_TRUE(offersQuiz());
    // The quiz was offered just before and left unanswered, so its absence now comes from the
    // switched-off state and not from an answer given that day.
    Send(MSG_CHANGE_GAME_NEWS_STATE, 0);
    EXPECT_FALSE(offersQuiz());
}

TEST_F(HostSwitches, PlayMoneyComesFromDrawsAndOnceFromEachChapter) {
    StartWithEverything();
    // Chapter 27 is requested twice and answered twice with 0.50, but must be paid once. With a
    // prize of 0.30 the balance is 0.80 after the restart, not 1.30.
    for (const int cashId : {3, 3, 0}) Send(MSG_REQUEST_LEVEL_REWARD, cashId, cashId ? 27 : 71);
    const HostMessage cash{MSG_RESULT_LEVEL_REWARD, 3, 27, "0.50"};
    EXPECT_THAT(Heard("TopLevels"), ElementsAre(cash, cash, HostMessage{MSG_RESULT_LEVEL_REWARD, 0, 71, "100"}));
    AppUtils::ShowFortelloSlot();
    Choose("host_draw");
    // The first character is cut off before the rest is read as a number. The prize has to be read
    // here, while the panel still shows it.
    const float prize = std::stof(TextOf("prize").substr(1));
    EXPECT_FALSE(Shows("host_draw"));

    StartWithEverything();
    EXPECT_FLOAT_EQ(AppUtils::GetFortelloCash(), 0.5f + prize);
    EXPECT_EQ(AppUtils::GetFortelloPoint(), 100);
}

TEST_F(HostSwitches, WhatCannotBeSavedIsNeverReportedAsDone) {
    // A file where the folder belongs makes saving fail even for root, whom permissions would not
    // stop.
    ASSERT_TRUE(engine::WriteFileAtomically(m_Folder / "host", "a file where the folder should be"));
    StartWithEverything();
    Send(MSG_REQUEST_LEVEL_REWARD, 3, 27);
    EXPECT_THAT(Heard("TopLevels"), IsEmpty());
    for (const auto& [opening, button, title] : {std::tuple{MSG_OPEN_GAME_NEWS, "host_answer_1", "NOT SAVED"},
                                                 {MSG_TURN_TO_GP_VIA_HOLVEN, "host_confirm", "NOT UPDATED"}}) {
        Send(opening, 1);
        Choose(button);
        EXPECT_EQ(TextOf("title"), title) << button;
        Back();
        Wait(0.3);
    }
    AppUtils::ShowFortelloSlot();
    Choose("host_draw");
    EXPECT_EQ(TextOf("title"), "NOT SAVED");
    EXPECT_FALSE(m_Engine->WantsToQuit());
    // GameMain is heard here for the first time in this test, so the check covers every message
    // since the start.
    EXPECT_THAT(Heard("GameMain"),
                testing::Not(Contains(Field(&HostMessage::what, testing::AnyOf(MSG_MINI_WINDOW_GAME_GET_REWARD,
                                                                               MSG_MINI_WINDOW_GAME_GET_ANSWER)))));
}

TEST_F(HostSwitches, TheDeveloperPanelSendsWhatWasTyped) {
    StartWithEverything();
    Send(MSG_SHOW_GOLDEN_FINGER_VIA_HOLVEN);
    Heard("GameMain");
    // Pressed before a number is typed, this must send nothing: the list below has set_coin only
    // once, with 15.
    Choose("host_set_coins");
    Choose("host_value");
    Type("15");
    for (const char* button : {"host_set_level", "host_set_coins", "host_delete_key", "host_refund"}) Choose(button);
    // Levels count from 0 in the message, so the typed 15 goes out as 14, while coins stay 15 and
    // the key's number becomes part of the text. The refund goes to another receiver.
    constexpr int kCommand = MSG_HANDLE_GOLDEN_FINGER_TO_HOLVEN;
    EXPECT_THAT(Heard("GameMain"),
                ElementsAre(HostMessage{kCommand, 14, 0, "set_level"}, HostMessage{kCommand, 15, 0, "set_coin"},
                            HostMessage{kCommand, 0, 0, "delete_key_15"}));
    EXPECT_THAT(Heard("BillingManager"), Contains(HostMessage{MSG_IAP_CLEAN_REMOVE_ADS}));
}

}  // namespace
}  // namespace host
