/*
 * Checks the ranking lists of the all-time, daily and event tabs, and the profile dialog opened
 * from them. A test sends a made-up ranking as the host's reply and then reads the rows back from
 * the scroll view. The lists reuse a small pool of rows, so Rows works out each row's position
 * from where it lies and not from its order among the children. The scrolling tests repeat this
 * check frame by frame while the list is moving.
 */
#include "engine/assets/sprite.h"
#include "engine/ui/scroll_view.h"
#include "modes/tournament/general_rank_dialog.h"
#include "modes/tournament/tournament_test.h"

namespace lexivo {
namespace {

using namespace MsgCode;
using support::HostMessage;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char kRankDialog[] = "GeneralRankDialog";
// These numbers also travel in the ranking requests, so {4610, 2} asks for the all-time list and
// {4610, 0} for the daily one.
constexpr int kDaily = 0, kEvent = 1, kAllTime = 2;

class Rankings : public TournamentTest {
protected:
    void OpenAllTime(const Json& ranking) {
        ReachHome();
        TapTo("rank", kRankDialog);
        Show(ranking);
    }
    void Show(const Json& ranking) {
        ReplyRanking(kAllTime, ranking);
        Wait(0.3);
    }

    engine::ScrollView& View() { return *See("Content").object->TryGetInParents<engine::ScrollView>(); }
    static std::string TextIn(Object& row, std::string_view name) { return row.Descendant(name).Get<Text>().GetText(); }

    // The list's rows by position, for a pitch.
    std::map<int, Object*> Rows(float pitch) {
        std::map<int, Object*> rows;
        // Rows hang downwards from the top, so with a pitch of 124 a row at -248 has position 2.
        // Rounding absorbs small errors in the coordinate.
        for (Object* row : View().Content().Children()) rows[std::lround(-row->AnchoredPosition().y / pitch)] = row;
        return rows;
    }
    // What each row says, from the first position on: a name, or a separator's range.
    std::vector<std::string> Labels(int first) {
        std::vector<std::string> labels;
        for (const auto& [position, row] : Rows(kPitch)) {
            if (position >= first) labels.push_back(TextIn(*row, row->TryDescendant("name") ? "name" : "Text"));
        }
        return labels;
    }

    void ExpectRightRowsInView(int players, size_t poolSize, float pitch) {
        const auto rows = Rows(pitch);
        // The pool must keep its size; a list that made a row for each player would fail here.
        ASSERT_THAT(View().Content().Children(), SizeIs(poolSize));
        const float top = View().Content().AnchoredPosition().y;
        const int last = std::min<int>((top + View().Viewport().Size().y) / pitch, players - 1);
        // Pulled beyond its start the list has a negative offset, hence the lower bound of 0. At
        // an offset of 300 and a pitch of 124 the first row in view is position 2, which must read
        // P3.
        for (int position = std::max<int>(top / pitch, 0); position <= last; ++position) {
            ASSERT_TRUE(rows.contains(position)) << position;
            ASSERT_EQ(TextIn(*rows.at(position), "name"), fmt::format("P{}", position + 1));
        }
    }

    void FlingThrough(int players, size_t poolSize, float pitch) {
        const Vec2 low{540, 1300}, high{540, 760};
        // Both ends, places close to them and the middle, each flung in both directions.
        for (const float start : {1.0f, 0.5f, 0.003f, 0.4f, 0.997f, 0.0f}) {
            for (const auto& fling : {std::vector{low, high}, std::vector{high, low}}) {
                View().SetVerticalNormalizedPosition(start);
                Step();
                const float before = View().Content().AnchoredPosition().y;
                Drag(fling);
                // Even a drag against an end must move the content, or the frames below would
                // check a list at rest.
                ASSERT_NE(View().Content().AnchoredPosition().y, before);
                for (int frame = 0; frame < 90; ++frame) {
                    // Stops at the first bad frame, as a failed assertion inside the helper would
                    // otherwise end just the helper.
                    ASSERT_NO_FATAL_FAILURE(ExpectRightRowsInView(players, poolSize, pitch));
                    Step();
                }
            }
        }
    }

    static constexpr float kPitch = 124;
    static constexpr float kEventPitch = 144;
};

TEST_F(Rankings, AThousandPlayersScrollOnNineRows) {
    OpenAllTime(SampleRanking(600, 1000));
    // Rank 600 is position 599, so the list opens with six rows above the player's own.
    EXPECT_EQ(View().Content().AnchoredPosition().y, kPitch * 593);
    const auto rows = Rows(kPitch);
    for (const auto& [position, row] : rows) EXPECT_EQ(row->Find("edit").IsActive(), position == 599) << position;
    FlingThrough(1000, 9, kPitch);
}

TEST_F(Rankings, AThousandPlayersOfTheEventScrollOnSevenRowsWithTheirRewards) {
    OpenRunningEvent();
    ReplyRanking(kEvent, SampleRanking(600, 1000));
    EXPECT_EQ(Rows(kEventPitch).at(2)->Descendant("reward").ChildCount(), 2);
    EXPECT_EQ(Rows(kEventPitch).at(3)->Descendant("reward").ChildCount(), 1);
    FlingThrough(1000, 7, kEventPitch);
    // After the flings the pooled rows stand for other ranks, and one that showed rewards before
    // must have lost them.
    EXPECT_EQ(Rows(kEventPitch).begin()->second->Descendant("reward").ChildCount(), 0);

    ReplyRanking(kEvent, SampleRanking(2, 3));
    ExpectRightRowsInView(3, 3, kEventPitch);
    // One row's height more than the three players take up.
    EXPECT_EQ(View().Content().Size().y, 4 * kEventPitch);
}

TEST_F(Rankings, APlayerBelowTheLeadersGetsABlockWithTheNeighbours) {
    OpenAllTime(SampleRanking(120, 50, 3, 3));
    EXPECT_THAT(Labels(50), ElementsAre("117~123", "P117", "P118", "P119", "Player42", "P121", "P122", "P123"));
    // 50 leaders, one separator and the seven rows from 117 to 123.
    EXPECT_EQ(View().Content().Size().y, 58 * kPitch);
    EXPECT_EQ(View().Content().AnchoredPosition().y, 50 * kPitch);

    Show(SampleRanking(52, 50, 3, 1));
    // Three neighbours above were asked for, but ranks 49 and 50 already stand among the leaders,
    // so the block begins at 51.
    EXPECT_THAT(Labels(50), ElementsAre("51~53", "P51", "Player42", "P53"));

    // Without any neighbour to show, the player's row must still be within reach.
    Show(SampleRanking(51, 50, 3, 0));
    EXPECT_THAT(Labels(50), ElementsAre("51~51", "Player42"));
    EXPECT_TRUE(ShowsText("Player42"));

    // The more digits, the smaller the type. Three leaders and the separator take positions 0 to
    // 3, which puts the player at 4.
    for (const auto& [rank, fontSize] : {std::pair{1000, 42}, {10'000, 34}, {100'000, 25}}) {
        Show(SampleRanking(rank, 3));
        EXPECT_EQ(Rows(kPitch).at(4)->Find("rank_normal").Get<Text>().FontSize(), fontSize);
    }
}

TEST_F(Rankings, AnotherPlayersEntryStaysPlainAndWithinItsRow) {
    Json ranking = SampleRanking(2, 2);
    // The name tries to bring in markup, a second line and far too much text, the avatar a path to
    // another picture.
    ranking["users"][0] = {{"name", "<size=300>Big</size>\n" + std::string(5000, 'W')},
                           {"avatar", "1/../../../Items/coin"}};
    const auto expectHarmless = [&] {
        Object& row = View().Content().Child(0);
        const auto& name = row.Descendant("name").Get<Text>();
        EXPECT_FALSE(name.IsRich());
        // The tags appear as ordinary characters and the line break has become a space.
        EXPECT_THAT(name.GetText(), testing::StartsWith("<size=300>Big</size> W"));
        ASSERT_THAT(name.Layout().lines, SizeIs(1));
        EXPECT_LE(name.Layout().lines[0].width, name.GetObject().Size().x);
        EXPECT_THAT(row.Descendant("avatar").Get<Image>().GetSprite()->name, testing::EndsWith("head_1"));
    };
    OpenAllTime(ranking);
    expectHarmless();
    TapTo("close", "Home");
    OpenRunningEvent();
    ReplyRanking(kEvent, ranking);
    expectHarmless();
}

TEST_F(Rankings, EachTabIsAskedForOnceAndTheDailyOneTellsWhenItRenews) {
    Options().now = DateTime(2027, 4, 10, 15, 30);
    OpenAllTime(SampleRanking(1, 3));
    // The all-time list was asked for on opening, so going back to it sends nothing, nor does the
    // second visit to the daily tab.
    for (const char* tab : {"tab_daily_challenge", "tab_zelk", "tab_daily_challenge"}) Press(tab);
    EXPECT_THAT(SentMessages(MSG_REQUEST_RANK_INFO),
                ElementsAre(HostMessage{4610, 2, 0, "119"}, HostMessage{4610, 0, 0, "110"}));
    EXPECT_TRUE(IsVisible("loading"));
    ReplyRanking(kDaily, SampleRanking(1, 3));
    EXPECT_FALSE(IsVisible("loading"));
    // From April 10, 15:30, to the start of May it is 20 days and 8.5 hours. Whole days are
    // rounded down, but the 8.5 hours left after the skip are rounded up to 9.
    EXPECT_EQ(TextOf("day_text"), "20D");
    Skip(20 * 86'400);
    EXPECT_EQ(GeneralRankDialog::GetNextFreshDaysText(), "9H");
}

TEST_F(Rankings, LeadsToTheDailyChallengeOnceThatIsUnlocked) {
    support::SetUnlockedLevel(*this, 9);
    OpenAllTime(SampleRanking(1, 3));
    EXPECT_FALSE(IsVisible("StartButton"));
    TapTo("close", "Home");
    support::SetUnlockedLevel(*this, 10);
    TapTo("rank", kRankDialog);
    TapTo("StartButton", "DailyChallenge");
    // The challenge takes the place of the ranking dialog and does not lie on top of it.
    EXPECT_THAT(Stack(), ElementsAre("Home", "DailyChallenge"));
}

TEST_F(Rankings, NothingOfTheRankingShowsAroundTheProfile) {
    OpenAllTime(SampleRanking(2, 3));
    TapTo("edit", "UserInfoDialog");
    Wait(1);
    for (const char* part : {"panel", "panel/ribbon", "panel/close"}) {
        const engine::Rect below = See(fmt::format("GeneralRankDialog/{}", part)).rect;
        // Equal rectangles mean that the profile's part hides the whole of the one beneath it.
        EXPECT_EQ(See(fmt::format("UserInfoDialog/{}", part)).rect.Intersection(below), below) << part;
    }
    for (const auto& seen : Tree()) {
        EXPECT_FALSE(seen.cut && seen.path.find("UserInfoDialog") != std::string::npos) << seen.path;
    }
}

TEST_F(Rankings, TheProfileIsSentOnlyWhenChangedAndSavedOnlyWhenConfirmed) {
    Set("user_avatar_name", "Ada");
    OpenAllTime(SampleRanking(2, 3));
    TapTo("edit", "UserInfoDialog");
    EXPECT_EQ(TextOf("Placeholder"), "Ada");
    TapTo("btn_ok", kRankDialog);
    // Confirming without a change must not bother the host.
    EXPECT_THAT(SentMessages(MSG_REQUEST_UPDATE_USER), IsEmpty());

    TapTo("edit", "UserInfoDialog");
    Press("avatar_frame");
    Press("avatar_list/Content/avatar");  // The last of them is on top.
    EXPECT_FALSE(IsVisible("avatar_list"));
    TapTo("btn_ok", kRankDialog);

    TapTo("edit", "UserInfoDialog");
    Press("name_field");
    Type("Grace");
    TapTo("btn_ok", kRankDialog);
    EXPECT_THAT(SentMessages(MSG_REQUEST_UPDATE_USER),
                ElementsAre(HostMessage{4602, 25, 0, "Ada"}, HostMessage{4602, 1, 0, "Grace"}));
    EXPECT_EQ(GetString("user_avatar_name"), "Ada");

    // Clears the messages so far, among them the ranking request from opening the dialog, so that
    // the one counted below is new.
    Sent();
    Reply(MSG_RESULT_UPDATE_USER, "Grace", 25);
    EXPECT_EQ(GetString("user_avatar_name"), "Grace");
    EXPECT_EQ(GetInt("user_avatar_id"), 25);
    // The confirmed profile makes the list out of date, so it is asked for once more.
    EXPECT_THAT(SentMessages(MSG_REQUEST_RANK_INFO), ElementsAre(HostMessage{4610, 2, 0, "119"}));
}

}  // namespace
}  // namespace lexivo
