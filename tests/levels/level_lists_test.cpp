/*
 * Opens the landmark list and a chapter's level list at stored progress and reads what they show:
 * scroll position, card animation, reward requests and letter placement. A visit leaves marks
 * behind, so Reopen goes to Home and in again within one run, and empties the record of host
 * messages so that the next check sees the new visit alone. Level ids run on through the chapters;
 * those of the first landmark end at 3, 9, 17 and 27.
 */
#include "core/game_main.h"
#include "level_packs.h"
#include "levels/level_manager.h"
#include "support/game_test.h"
#include "support/home_steps.h"

namespace lexivo {
namespace {

using support::HostMessage;
using support::TapTo;
using support::WaitForLayer;
using testing::ElementsAre;

class LevelLists : public support::GameTest {
protected:
    void ReachHomeAt(int unlockedLevel) {
        support::SetUnlockedLevel(*this, unlockedLevel);
        Set("guide_level_reward", 1);
        Answer("showLevelChapterOnFirst", true);
        support::ReachHome(*this);
    }
    void OpenAt(int unlockedLevel) {
        ReachHomeAt(unlockedLevel);
        TapTo(*this, "play", "TopLevels");
    }
    void Reopen() {
        TapTo(*this, "back", "Home");
        Sent();
        TapTo(*this, "play", "TopLevels");
    }
    // An object without a current clip gives an empty name, which is how a stamp that is not
    // animated is told apart.
    std::string StateOf(const std::string& path) {
        const engine::AnimationClip* clip = FindObject("cards").Find(path).Get<Animator>().CurrentClip();
        return clip ? clip->name : "";
    }
    // The 28 that the checks expect here is a distance in the list and has nothing to do with
    // level 28.
    float GapAbove(std::string_view card) { return See(card).rect.min.y - See("TopLevels/list").rect.min.y; }
};

TEST_F(LevelLists, AFreshListOffersOnlyTheFirstChapterAndLevel) {
    OpenAt(0);
    EXPECT_EQ(StateOf("Japan/Chapter 1"), "rest");
    EXPECT_EQ(TextOf("Japan/Chapter 2/level_progress"), "0/6");
    EXPECT_FALSE(IsVisible("Japan/Chapter 2/play_button"));
    EXPECT_FALSE(IsVisible("daily_challenge"));

    TapTo(*this, "Japan/Chapter 1/play_button_rect", "MiddleLevel");
    EXPECT_EQ(TextOf("subtitle"), "Chapter 1");
    EXPECT_TRUE(IsVisible("level 1/play_button"));
    EXPECT_FALSE(IsVisible("level 2/play_button"));
    Back();
    WaitForLayer(*this, "TopLevels");
}

TEST_F(LevelLists, ANewChapterIsScrolledToAndRevealedOnce) {
    // The first levels of the second and of the third landmark. The first landmark's stamp is not animated.
    OpenAt(28);
    EXPECT_NEAR(GapAbove("New York"), 28, 1);
    EXPECT_EQ(StateOf("New York/Chapter 1"), "unlock");
    EXPECT_EQ(StateOf("Japan/wrapped_head"), "");
    // A second visit finds the chapter at rest: the first has used up the reveal.
    Reopen();
    EXPECT_EQ(StateOf("New York/Chapter 1"), "rest");

    LevelManager::Instance()->GoldenFingerUnlockLevels(72, false);
    Reopen();
    EXPECT_NEAR(GapAbove("Paris"), 28, 1);
    EXPECT_EQ(StateOf("Paris/Chapter 1"), "unlock");
    EXPECT_EQ(StateOf("New York/wrapped_head"), "stamp");
}

TEST_F(LevelLists, AListThatFitsItsViewStaysAtTheTop) {
    ReachHomeAt(0);
    LevelManager& levels = *LevelManager::Instance();
    // Both the flat list by id and the tree by landmark are emptied, so that Oslo is the only
    // card.
    levels.mAllLevelConfigs.clear();
    levels.mTopLevelConfigs.clear();
    levels.LoadLevels(Json::array({support::LevelRow("Oslo", 1, 1)}));
    TapTo(*this, "play", "TopLevels");
    EXPECT_NEAR(GapAbove("Oslo"), 28, 1);

    Object& view = *FindObject("cards").Parent();
    // Makes the view exactly as large as its content, the edge at which the room to scroll is 0.
    view.SetSize(FindObject("cards").Size());
    Reopen();
    EXPECT_NEAR(GapAbove("Oslo"), 28, 1);
}

TEST_F(LevelLists, ChapterRewardsAreAskedForUntilAnsweredAndLimitedToFiveADay) {
    Answer("isFortelloOpen", true);
    Set("check_level_reward", 1);
    Set("got_reward_level_id", 9);
    OpenAt(28);
    // With 9 as the last level rewarded, the chapters ending at 17 and 27 are still due.
    EXPECT_THAT(SentMessages(4118), ElementsAre(HostMessage{4118, 0, 17}, HostMessage{4118, 1, 27}));

    // Two answers at once are shown one after the other.
    SendMessage("TopLevels", {4119, 1, 17, "0.50"});
    SendMessage("TopLevels", {4119, 1, 17, "0.75"});
    for (const char* amount : {"$0.50", "$0.75"}) {
        WaitForLayer(*this, "LevelRewardDialog1");
        EXPECT_EQ(TextOf("reward_amount"), amount);
        Tap("close");
        Wait(1);
    }
    // Two answers have been used, and three more make the day's five. They name 17 again, so 27
    // stays unanswered and is asked for on each visit.
    for (int answered = 2; answered < 5; ++answered) {
        Reopen();
        EXPECT_THAT(SentMessages(4118), ElementsAre(HostMessage{4118, 1, 27}));
        SendMessage("TopLevels", {4119, 0, 17, "30"});
        WaitForLayer(*this, "LevelRewardDialog2");
        EXPECT_EQ(TextOf("reward_amount"), "30");
        TapTo(*this, "close", "TopLevels");
    }
    Reopen();
    // The request still goes out at the limit, but its first argument turns from 1 to 0 until a
    // day has passed.
    EXPECT_THAT(SentMessages(4118), ElementsAre(HostMessage{4118, 0, 27}));
    Skip(24 * 60 * 60);
    Reopen();
    EXPECT_THAT(SentMessages(4118), ElementsAre(HostMessage{4118, 1, 27}));
}

TEST_F(LevelLists, ARedeemedCodeIsPaidWhenItsDialogsHaveClosed) {
    OpenAt(0);
    TapTo(*this, "settings", "Settings");
    TapTo(*this, "about_us", "AboutUsDialog");
    TapTo(*this, "support", "SupportDialog");
    Tap("code");
    Type("GIFT");
    TapTo(*this, "ok", "RequestDialog");
    // The host answers through SupportDialog, although RequestDialog is the layer on top by then.
    Send("SupportDialog", "OnRedeemCodeChecked", HostMessage{4113, 1, 0, "coin/500"}.ToJson());
    WaitForLayer(*this, "RedeemCoinDialog");
    TapTo(*this, "button_positive", "TopLevels");
    Wait(2);
    EXPECT_EQ(GetInt("coins"), 625);
}

TEST_F(LevelLists, ALevelsLettersStandClockwiseFromTheTop) {
    OpenAt(14);
    // The third chapter begins at level 10, so level 14 is its fifth.
    TapTo(*this, "Japan/Chapter 3/play_button", "MiddleLevel");
    const Object& wheel = FindObject("level 5").Descendant("icon");
    std::string letters;
    for (const Object* letter : wheel.Children()) letters += letter->Get<Text>().GetText();
    ASSERT_EQ(letters, "ETAMS");
    EXPECT_NEAR(wheel.Child(0).AnchoredPosition().y, 54 + 3.3, 0.01);
    EXPECT_FLOAT_EQ(wheel.Child(0).Scale().x, 0.9f);
    // In anchored positions y grows upwards, so the first letter is at the top. With five letters
    // the second stands 360 / 5 = 72 degrees further on, and a positive x puts it to the right,
    // which is clockwise.
    EXPECT_GT(wheel.Child(1).AnchoredPosition().x, 0);
}

}  // namespace
}  // namespace lexivo
