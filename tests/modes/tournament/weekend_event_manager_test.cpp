/*
 * Plays the tournament server against a running game and checks what the player sees, what is
 * stored and what is sent back. A test reaches the home screen, announces an event, then feeds
 * replies for levels, joining and ranking as messages to the manager. Progress and the cached
 * reward live in stored settings, which tests also write directly to stand for earlier play. Order
 * matters: an event must be announced before its levels or ranking can mean anything. The fixture
 * unlocks level 14, so a test of the locked state has to lower it before going home.
 */
#include "engine/assets/sprite.h"
#include "modes/tournament/tournament_test.h"
#include "store/prop_util.h"
#include "support/store_steps.h"

namespace lexivo {
namespace {

using namespace MsgCode;
using support::HostMessage;
using support::Statistic;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class WeekendEvent : public TournamentTest {
protected:
    // Hints, super hints and special hints.
    using Props = std::array<int, 3>;

    // The order matches Props, so a snapshot taken before a reward can be compared element by
    // element with one taken after it.
    Props FreeProps() {
        return {GetInt(PropUtil::FreeCountKey(0)), GetInt(PropUtil::FreeCountKey(1)),
                GetInt(PropUtil::FreeCountKey(2))};
    }
};

TEST_F(WeekendEvent, SignsInAndUploadsBothStandingScores) {
    ReachHome();
    EXPECT_THAT(SentMessages(MSG_REQUEST_AUTHORIZE_USER), SizeIs(1));
    EXPECT_EQ(TextOf("event_text"), "Coming Soon");
    // Changed after home is up, so 321 in the upload shows that the score is read when the
    // authorization reply arrives, not when the request went out.
    Set("score", 321);
    Reply(MSG_RESULT_AUTHORIZE_USER);
    // One reply triggers both uploads, in this order. The second carries 0 because no score was
    // set for it.
    EXPECT_THAT(SentMessages(MSG_REQUEST_UPLOAD_SCORE),
                ElementsAre(HostMessage{4608, 321, 2, "119"}, HostMessage{4608, 0, 0, "110"}));
}

TEST_F(WeekendEvent, CountsDownOnceToTheStartAndThenAsksForTheEvent) {
    ReachHome();
    // The text keeps only the largest whole unit, rounded down: 90,000 seconds are 25 hours and
    // read 1D, while 30 seconds read 0M. The 120 comes last because the waits below run on it.
    for (const auto& [seconds, text] :
         {std::pair{90'000, "1D"}, {7200, "2H"}, {3000, "50M"}, {30, "0M"}, {120, "2M"}}) {
        Announce({.startsIn = seconds});
        EXPECT_EQ(TextOf("event_text"), std::string("START IN ") + text);
    }
    Wait(61);
    EXPECT_EQ(TextOf("event_text"), "START IN 1M");
    // Five announcements came in a row, and each must replace the countdown before it. One left
    // over from the 30-second announcement would have run out by now and sent a request.
    EXPECT_THAT(SentMessages(MSG_REQUEST_EVENT_INFO), IsEmpty());
    Wait(60);
    EXPECT_EQ(TextOf("event_text"), "Opening");
    // 121 seconds have passed since the 120-second announcement. Exactly one request also shows
    // that the countdown does not ask again after reaching its end.
    EXPECT_THAT(SentMessages(MSG_REQUEST_EVENT_INFO), SizeIs(1));
}

TEST_F(WeekendEvent, TheEntranceExplainsWhyItLeadsNowhere) {
    // One level short of the unlock level, replacing the 14 set by the fixture's constructor.
    support::SetUnlockedLevel(*this, 13);
    ReachHome();
    Announce({.startsIn = 7200});
    TapTo("event", "GuideEventPlayDialog");
    EXPECT_EQ(TextOf("start_text"), "Next Event starts in 2H!");
    // Going back once in between checks both directions: pages 2, 1, 2 and then 3.
    for (const auto& [button, page] :
         {std::pair{"next", "page_2"}, {"prev", "page_1"}, {"next", "page_2"}, {"next", "page_3"}}) {
        Press(button);
        EXPECT_TRUE(IsVisible(page)) << page;
    }
    EXPECT_FALSE(IsVisible("page_2"));
    TapTo("got_it", "Home");

    // The default event has already started (startsIn is -1). Now the level is what keeps the
    // player out, so the entrance shows the lock text instead of the guide.
    Announce({});
    EXPECT_EQ(TextOf("event_text"), "UNLOCK AT LV 14");
    TapTo("event", "EventStateDialog");
    EXPECT_EQ(TextOf("EventStateDialog/panel/Text"), WeekendEventManager::LOCK_STATE);
}

TEST_F(WeekendEvent, AsksForArtworkOnlyWhenTheEventHasSome) {
    ReachHome();
    // Called for its effect on the record of messages, so that the counts below begin with the
    // announcement.
    Sent();
    Announce({});
    EXPECT_THAT(SentMessages(MSG_REQUEST_EVENT_LEVELS), SizeIs(1));
    EXPECT_THAT(SentMessages(MSG_REQUEST_EVENT_RES_CONFIG), IsEmpty());
    // The id is still 7; only the name differs from the normal cup's, and that alone brings the
    // artwork request.
    Announce({.name = "Lanterns"});
    EXPECT_THAT(SentMessages(MSG_REQUEST_EVENT_RES_CONFIG), ElementsAre(HostMessage{4633, 2, 0, ""}));
}

TEST_F(WeekendEvent, PaysWhatARewardTextNames) {
    ReachHome();
    // Names fill the first half of the text and counts the second, so "hint|discoball|3|1" is 3
    // hints and 1 super hint. A missing, negative or unreadable count pays 0, and an unknown name
    // is paid as hints.
    const std::pair<const char*, Props> cases[] = {
        {"hint|discoball|3|1", {3, 1, 0}}, {"magicwand|2", {0, 0, 2}},         {"hint", {0, 0, 0}},
        {"../Items/coin|4", {4, 0, 0}},    {"hint|discoball|-3|x", {0, 0, 0}},
    };
    for (const auto& [text, gain] : cases) {
        SCOPED_TRACE(text);
        Props expected = FreeProps();
        // Adds the gain to the current counts, since rewards from earlier cases are still in the
        // player's stock.
        std::ranges::transform(expected, gain, expected.begin(), std::plus());
        Set("weekend_event_reward_cache", text);
        // An empty event list means that no event is left, which is what releases the cached
        // reward.
        Reply(MSG_RESULT_EVENT_INFO, "[]");
        WaitForLayer("EventRewardDialog");
        EXPECT_EQ(FreeProps(), expected);
        // The cache must be emptied with the payment, or the next empty list would pay the same
        // text again.
        EXPECT_EQ(GetString("weekend_event_reward_cache"), "");
        // Reward names come from the server, so an unknown one such as "../Items/coin" must fall
        // back to one of the three known icons and never be used as a sprite name.
        for (const Image* icon : FindObject("EventRewardDialog").Descendant("reward").GetAllInTree<Image>()) {
            EXPECT_THAT(icon->GetSprite()->name, testing::ContainsRegex("(hint|discoball|magicwand)2$"));
        }
        TapTo("btn_ok", "Home");
    }
}

TEST_F(WeekendEvent, AnEventThatEndsInPlayPaysOnceOnTheWayHome) {
    OpenRunningEvent({.endsIn = 60});
    // Rank 2 lies in the sample's range 1 to 3, so the reward waiting for the end is two hints and
    // a super hint.
    ReplyRanking(1, SampleRanking(2, 5));
    const Props before = FreeProps();
    Wait(61);
    EXPECT_TRUE(IsVisible("finish"));
    EXPECT_FALSE(IsVisible("btn_play"));
    // Closing the finished event leads to the reward first; home comes only after that is
    // confirmed.
    TapTo("close", "EventRewardDialog");
    EXPECT_THAT(SentStatistics("word_week_end"), ElementsAre(Statistic{"word_week_end", "2", "", "0"}));
    TapTo("btn_ok", "Home");

    // The final ranking can be looked at, and earns nothing more.
    TapTo("event", kEventDialog);
    // Rank 1 would win the same reward again, and the empty list after it would pay it out if the
    // ranking had filled the cache a second time.
    ReplyRanking(1, SampleRanking(1, 5));
    Reply(MSG_RESULT_EVENT_INFO, "[]");
    // Still only one payment: 2 hints and 1 super hint. The sample's second reward name ends in a
    // line break, which must not stop it from being recognised.
    EXPECT_EQ(FreeProps(), (Props{before[0] + 2, before[1] + 1, before[2]}));
}

TEST_F(WeekendEvent, OnlyANewEventOrNewLevelsResetProgress) {
    ReachHome();
    Announce({});
    Reply(MSG_RESULT_EVENT_LEVELS, SampleLevels(1));
    Set("weekend_event_level_finish", 1);
    Set("weekend_event_total_score", 500);
    Set("last_weekend_event_level_selected_words", "cat");

    Announce({});
    // Same file id but three levels instead of two. The id decides whether levels are new, so the
    // cached text with two levels stays and the half-played level keeps its words.
    Reply(MSG_RESULT_EVENT_LEVELS, SampleLevels(1, 3));
    EXPECT_EQ(GetString("weekend_event_level_cache"), SampleLevels(1));
    EXPECT_EQ(GetString("last_weekend_event_level_selected_words"), "cat");

    // A new file id drops the words found in the level being played, because they belong to
    // another puzzle, but the count of finished levels survives.
    Reply(MSG_RESULT_EVENT_LEVELS, SampleLevels(2));
    EXPECT_EQ(GetString("last_weekend_event_level_selected_words"), "");
    EXPECT_EQ(GetInt("weekend_event_level_finish"), 1);

    // A new event id clears everything, the cached levels included.
    Announce({.id = 8});
    EXPECT_EQ(GetInt("weekend_event_level_finish"), 0);
    EXPECT_EQ(GetInt("weekend_event_total_score"), 0);
    EXPECT_EQ(GetString("weekend_event_level_cache"), "");
}

TEST_F(WeekendEvent, AnUnreadableReplyCostsNoProgressAndNoReward) {
    OpenRunningEvent();
    Reply(MSG_RESULT_EVENT_LEVELS, SampleLevels(1));
    // Rank 5 falls in the range 4 to 10, so the cached reward is "magicwand|1", the value each bad
    // reply below must leave alone.
    ReplyRanking(1, SampleRanking(5, 20));
    Set("weekend_event_level_finish", 1);
    Set("weekend_event_current_score", 40);

    // Damage runs from text that is not JSON to single missing or mistyped fields. Several replies
    // name event 8 or file 2, so taking the id before checking the rest would already wipe
    // progress. Likewise, accepting rank 90 from a ranking with a broken user list would lose the
    // reward for rank 5.
    const std::pair<int, const char*> replies[] = {
        {4605, "<html>"},
        {4605, R"({"id":"8"})"},
        {4605, R"([{"id":"eight","start_time_in_seconds":60}])"},
        {4605, R"([{"id":"8"}])"},
        {4605, R"([{"id":"8","start_time_in_seconds":-1,"reward":[]}])"},
        {4605, R"([{"id":"8","start_time_in_seconds":-1,"end_time_in_seconds":60,"reward":"none"}])"},
        {4631, ""},
        {4631, R"({"excel":[{"config":"{}"}]})"},
        {4631, R"({"fileId":2,"excel":[]})"},
        {4631, R"({"fileId":2,"excel":[{"config":"{"}]})"},
        {4611, "[1]"},
        {4611, R"({"me":{"rank":90},"users":7})"},
        {4611, "{}"},
        {4634, "nothing"},
    };
    for (const auto& [what, extra] : replies) {
        SCOPED_TRACE(extra);
        // The final 1 is the ranking kind, the same as in the good ranking above, so the bad
        // rankings are aimed at the one that decides the reward.
        Reply(what, extra, 0, 1);
        EXPECT_EQ(Manager().activityId, 7);
        EXPECT_EQ(GetInt("weekend_event_level_finish"), 1);
        EXPECT_EQ(GetInt("weekend_event_current_score"), 40);
        EXPECT_EQ(GetString("weekend_event_level_cache"), SampleLevels(1));
        EXPECT_EQ(GetString("weekend_event_reward_cache"), "magicwand|1");
        EXPECT_EQ(GetInt("weekend_event_rank_cache"), 5);
    }
}

TEST_F(WeekendEvent, OnlyAFailedRankingOffersARetry) {
    OpenRunningEvent();
    // The first argument names the reply that failed. Failed levels leave the event dialog on top,
    // without a notice.
    Reply(MSG_REQUEST_FAIL, "", MSG_RESULT_EVENT_LEVELS, 1);
    EXPECT_EQ(Top(), kEventDialog);

    // Two failures in a row must not stack two notices, or the final tap on the button would
    // uncover the second instead of the event dialog.
    Reply(MSG_REQUEST_FAIL, "", MSG_RESULT_RANK_INFO, 1);
    Reply(MSG_REQUEST_FAIL, "", MSG_RESULT_RANK_INFO, 1);
    WaitForLayer("ConnectFailDialog");
    // A retry that fails before the notice has left brings the notice back.
    Sent();
    // A plain tap, since waiting for the notice to close would miss the moment under test: the
    // next failure has to arrive while it is still leaving.
    Tap("btn_ok");
    WaitUntil([&] { return !SentMessages(MSG_REQUEST_RANK_INFO).empty(); });
    Reply(MSG_REQUEST_FAIL, "", MSG_RESULT_RANK_INFO, 1);
    // Long enough for the old notice to finish leaving, so the one found on top is the one brought
    // back.
    Wait(2);
    ASSERT_EQ(Top(), "ConnectFailDialog");
    Sent();
    TapTo("btn_ok", kEventDialog);
    EXPECT_THAT(SentMessages(MSG_REQUEST_RANK_INFO), ElementsAre(HostMessage{4610, 1, 0, "7"}));
}

TEST_F(WeekendEvent, PlayWaitsForJoiningTheRankingAndALevelThatIsLeft) {
    OpenRunningEvent({.joined = false});
    EXPECT_THAT(SentMessages(MSG_REQUEST_JOIN_EVENT), testing::Contains(HostMessage{4606, 0, 0, "7"}));
    EXPECT_THAT(TabsOf("word_week_event"), ElementsAre("1"));
    // The ranking is requested only after the server confirms joining.
    EXPECT_THAT(SentMessages(MSG_REQUEST_RANK_INFO), IsEmpty());
    Reply(MSG_RESULT_EVENT_LEVELS, SampleLevels(1));
    EXPECT_EQ(TextOf("level_info"), "LEVEL 0/2");
    Reply(MSG_RESULT_JOIN_EVENT);
    EXPECT_THAT(SentMessages(MSG_REQUEST_RANK_INFO), ElementsAre(HostMessage{4610, 1, 0, "7"}));
    // Levels and joining are settled but the ranking is still open, so pressing play must not
    // leave the dialog.
    Press("btn_play");
    EXPECT_EQ(Top(), kEventDialog);

    ReplyRanking(1, SampleRanking(2, 3));
    EXPECT_EQ(TextOf("my_rank/Rank"), "#2");
    EXPECT_FALSE(IsVisible("top1"));
    EXPECT_TRUE(IsVisible("edit/red_dot"));

    TapTo("close", "Home");
    // Both sample levels count as finished. It is set while the dialog is closed, and reopening it
    // picks the value up.
    Set("weekend_event_level_finish", 2);
    TapTo("event", kEventDialog);
    ReplyRanking(1, SampleRanking(1, 3));
    EXPECT_TRUE(IsVisible("top1"));
    // Tapped by position, to show that a touch on the complete button starts no level.
    TapAt(See("btn_complete").center);
    Wait(1);
    EXPECT_EQ(Top(), kEventDialog);
}

class WeekendEventBanner : public WeekendEvent, public testing::WithParamInterface<support::BannerCase> {};

// A small window's banner is taller for its canvas than the room that the screen keeps for it.
TEST_P(WeekendEventBanner, PlayStaysClearOfItAndOfTheList) {
    const support::BannerCase& c = GetParam();
    Options().size = c.window;
    OpenRunningEvent();
    support::ShowBanner(*this, c.banner);
    Wait(1);
    const engine::Rect list = See("stage/panel/list").rect;
    // Both limits are checked together because moving the button up to clear the banner could push
    // it into the list.
    for (const char* name : {"btn_play", "level"}) {
        const engine::Rect rect = See(name).rect;
        EXPECT_LE(rect.max.y, c.Top()) << name;
        EXPECT_TRUE(rect.Intersection(list).IsEmpty()) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WeekendEventBanner,
                         testing::Values(support::BannerCase{{540, 960}, 100}, support::BannerCase{{480, 800}, 100}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace lexivo
