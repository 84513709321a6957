/*
 * Checks the aids around the board: hints, super and special hints, the chest, the guides, and the
 * layout over a banner. The prop tests start a level, press a prop, then compare the letters shown
 * with the saved coins and free counts. Prices follow from the balances: 100 for a hint, 560 for a
 * super hint and 200 for a special one. Flags that unlock a prop or mark its free first use are
 * set before the press, since they decide what it does.
 */
#include "crossword/crossword_test.h"

namespace lexivo {
namespace {

using testing::ElementsAre;

using CrosswordProps = CrosswordTest;

constexpr char kChest[] = "AwingChest(Clone)";

TEST_F(CrosswordProps, HintsGoToTheEarliestLettersAndUseFreeOnesBeforeCoins) {
    Begin(R"({"letters":"stea","map":"east|a###|t###","special":"east"})", 250);
    Set("free_hint_count", 1);
    // The first hint uses the free one, and the coin on the e of the special word east turns 250
    // into 251. The next two uncover letters outside that word and cost 100 each, which leaves 51,
    // too little for a fourth.
    for (const auto& [grid, coins] : {std::pair{"e...|.|.", 251}, {"e...|a|.", 151}, {"e...|a|t", 51}}) {
        Press("hint", 2);
        EXPECT_EQ(Grid(), grid);
        EXPECT_EQ(GetInt("coins"), coins);
    }
    support::TapTo(*this, "hint", "Shop");
    EXPECT_EQ(Grid(), "e...|a|t");
    // Saved as pairs of row and column: (0,0), (1,0) and (2,0).
    EXPECT_EQ(GetString("last_level_hint_position"), " 0 0 1 0 2 0");
}

TEST_F(CrosswordProps, NoHintIsChargedWhenNothingIsHidden) {
    Set("super_prop_unlock", 1);
    // Marks the free first super hint as used; otherwise a press could cost nothing for that
    // reason alone.
    Set("has_first_superhint", 1);
    Begin(R"({"letters":"tea","map":"tea"})");
    for (int i = 0; i < 3; ++i) Press("hint");
    // Three hints at 100 have shown the whole word. From here the balance must stay at 700, and
    // the special hint must not even offer its confirm button.
    for (const char* prop : {"hint", "super_hint", "special_hint"}) Press(prop);
    EXPECT_EQ(GetInt("coins"), 700);
    EXPECT_FALSE(IsVisible("btn_confirm"));
}

TEST_F(CrosswordProps, TheSuperHintShowsALetterOfEveryUnsolvedWordAndIsFreeTheFirstTime) {
    Set("super_prop_unlock", 1);
    Set("free_super_hint_count", 1);
    Begin(R"({"letters":"stea","map":"east|####|seat|####|teas"})");
    Spell("seat");
    // Two words are unsolved, so each round shows two letters. The first use is free as the first
    // ever, the second takes the saved free one, and the third costs 560: 1000 becomes 440.
    for (int hints = 0; const auto& [coins, free] : {std::pair{1000, 1}, {1000, 0}, {440, 0}}) {
        Press("super_hint", 0.5);
        // Back and a second press while the first hint is under way must neither leave the level
        // nor use up another hint.
        Back();
        Press("super_hint", 3);
        EXPECT_EQ(Top(), "Crossword");
        EXPECT_EQ(Board().CountCells(LetterState::Hint), hints += 2);
        EXPECT_EQ(std::pair(GetInt("coins"), GetInt("free_super_hint_count")), std::pair(coins, free));
    }
}

// A hint is saved as it is paid for, though its cells show only when its effect arrives.
TEST_F(CrosswordProps, PaidHintsOutliveAGameEndedBeforeTheyShow) {
    // The game ends in the frame after the payment.
    const auto endOnceThat = [this](const std::function<bool()>& paid) {
        WaitUntil(paid);
        Step();
        Restart();
        support::ReachHome(*this);
        support::TapTo(*this, "play", "Crossword");
        Wait(1);
    };
    support::StartLevel(*this, kLevel);
    Set("super_prop_unlock", 1);
    Set("coins", 1000);
    Tap("special_hint");
    Wait(1);
    TapCell({0, 2});
    Tap("btn_confirm");
    endOnceThat([this] { return GetInt("coins") == 800; });
    EXPECT_EQ(GetInt("coins"), 800);
    EXPECT_EQ(Grid(), "..a.|..|....|.");

    Tap("super_hint");
    // The first super hint is free, so the coins cannot tell when it has been booked; the flag
    // does.
    endOnceThat([this] { return GetInt("has_first_superhint") == 1; });
    // One letter for each word, and the cell that the special hint showed before.
    EXPECT_EQ(Board().CountCells(LetterState::Hint), 1 + std::ssize(Board().Words()));
}

TEST_F(CrosswordProps, ALockedSuperHintOnlyExplainsItself) {
    Begin();
    support::TapTo(*this, "super_hint", "GuideSuperPropUnlock1");
    EXPECT_TRUE(IsVisible("unLockTxt"));
    support::TapTo(*this, "btn_try", "Crossword");
    EXPECT_EQ(Board().CountCells(LetterState::Hint), 0);
}

TEST_F(CrosswordProps, TheSpecialHintChargesOnConfirmationUnlessItsButtonSaysFree) {
    support::PrepareLevel(*this, kLevel);
    Set("has_first_specialhint", 0);
    support::ReachHome(*this);
    support::OpenLevel(*this, kLevel);
    Set("coins", 1000);

    // Confirming without a cell, or cancelling with one, must not use up the free hint.
    Press("special_hint");
    Press("btn_confirm");
    TapCell({0, 0});
    Press("btn_cancel");
    EXPECT_TRUE(IsVisible("special_hint/free"));
    // The last cell tapped counts: {0, 1} stays hidden, while {0, 2} is shown for free and {3, 3}
    // for 200.
    for (const auto& [square, coins] : {std::pair{Square{0, 2}, 1000}, {{3, 3}, 800}}) {
        Press("special_hint");
        TapCell({0, 1});
        TapCell(square);
        Press("btn_confirm");
        EXPECT_EQ(GetInt("coins"), coins);
        EXPECT_FALSE(IsVisible("special_hint/free"));
    }
    EXPECT_EQ(Grid(), "..a.|..|....|e");
}

TEST_F(CrosswordProps, TheChestGivesOneHintALevelForAVideo) {
    support::StartLevel(*this, 3);
    // Level 3 offers no chest even after the half minute that brings it in level 4.
    Wait(31);
    EXPECT_FALSE(IsVisible(kChest));

    support::OpenLevel(*this, 4);
    Wait(27);
    EXPECT_FALSE(IsVisible(kChest));
    // The chest arrives between 27 and 32 seconds into the waits. Declining leaves it in place, so
    // it can be tapped again once a video is ready.
    Wait(5);
    support::TapTo(*this, kChest, "AwingChestDialog");
    support::TapTo(*this, "button_negative", "Crossword");
    support::MakeVideoReady(*this);
    support::TapTo(*this, kChest, "AwingChestDialog");
    Tap("button_positive");
    EXPECT_EQ(support::FinishVideo(*this).arg1, 2);
    Wait(1);
    EXPECT_EQ(Board().CountCells(LetterState::Hint), 1);
    EXPECT_FALSE(IsVisible(kChest));

    // Level 4 has given its hint, so opening it again brings no chest. Level 5 offers one, though
    // only after about a minute.
    for (const auto& [level, offered] : {std::pair{4, false}, {5, true}}) {
        support::OpenLevel(*this, level);
        Wait(57);
        EXPECT_FALSE(IsVisible(kChest));
        Wait(3);
        EXPECT_EQ(IsVisible(kChest), offered);
    }
}

TEST_F(CrosswordProps, TheDevelopersButtonSolvesTheBoard) {
    support::StartLevel(*this, 1);
    EXPECT_FALSE(IsVisible("golden_finger"));
    // The button stays hidden until this message switches it on.
    SendMessage("GameMain", {MsgCode::MSG_HANDLE_GOLDEN_FINGER_TO_HOLVEN, 1, 0, "switch_fast_finish_level"});
    support::TapTo(*this, "golden_finger", "Complete");
}

using support::BannerCase;

class CrosswordBanner : public CrosswordTest, public testing::WithParamInterface<BannerCase> {};

// A small window's banner is tall for its canvas: it must still leave every control whole and off the board.
TEST_P(CrosswordBanner, KeepsTheWheelAndEveryButtonAboveItAndOffTheBoard) {
    const auto [window, banner] = GetParam();
    Options().size = window;
    support::StartLevel(*this, kLevel);
    support::ShowBanner(*this, banner);
    Wait(2);

    // Seen rectangles measure y downwards from the top, so a 150 pixel banner in a 1920 pixel
    // window begins at 1770.
    const float bannerTop = static_cast<float>(window.y - banner);
    std::vector<playtest::Seen> cells;
    std::vector<playtest::Seen> controls;
    for (playtest::Seen& seen : Tree()) {
        if (!seen.path.starts_with("/Canvas/Layers/Crossword/")) continue;
        if (seen.path.find("/board/") != std::string::npos) {
            // Board parts that are not buttons are dropped here, so they do not fall through to
            // the controls.
            if (seen.button) cells.push_back(std::move(seen));
        } else if (seen.button || seen.path.ends_with("/Keyboard")) {
            controls.push_back(std::move(seen));
        }
    }
    // Without these two checks, a renamed path could leave the loops with nothing to compare and
    // the test would still pass.
    ASSERT_FALSE(cells.empty());
    ASSERT_GE(controls.size(), 6u);
    for (const playtest::Seen& control : controls) {
        EXPECT_LE(control.rect.max.y, bannerTop) << control.path;
        // Buttons in the title have to clear the banner, but are not compared with the board.
        if (control.path.find("/Title/") != std::string::npos) continue;
        for (const playtest::Seen& cell : cells)
            EXPECT_TRUE(control.rect.Intersection(cell.rect).IsEmpty()) << control.path << " covers " << cell.path;
    }
}

// On the canvas that the layout is drawn for, a phone's banner leaves room for the wheel to rise by a fixed amount.
TEST_F(CrosswordProps, OverABannerTheWheelAndItsPropsRiseToTheirPlaces) {
    Options().size = {1080, 1920};
    support::StartLevel(*this, kLevel);
    const auto heights = [this] {
        std::vector<float> ys;
        for (const char* name : {"Keyboard", "compass", "super_hint", "special_hint", "guide_mask"})
            ys.push_back(FindObject("Crossword").Descendant(name).AnchoredPosition().y);
        return ys;
    };
    EXPECT_THAT(heights(), ElementsAre(398, 396, 422, 425, 0));
    support::ShowBanner(*this, 150);
    Wait(1);
    // The wheel, the compass and the mask rise by 51 and the two hint buttons by 55; closing the
    // banner must bring the first heights back.
    EXPECT_THAT(heights(), ElementsAre(449, 447, 477, 480, 51));
    EXPECT_EQ(FindObject("Crossword").Descendant("Table").AnchoredPosition().y, 40);
    support::CloseBanner(*this);
    Wait(1);
    EXPECT_THAT(heights(), ElementsAre(398, 396, 422, 425, 0));
}

// The banner takes about 8, 10 and 12.5 percent of the window's height in turn.
INSTANTIATE_TEST_SUITE_P(Windows, CrosswordBanner,
                         testing::Values(BannerCase{{1080, 1920}, 150}, BannerCase{{540, 960}, 100},
                                         BannerCase{{480, 800}, 100}),
                         testing::PrintToStringParamName());

TEST_F(CrosswordProps, TheGuidesThatUnlockPropsWaitForAllOthers) {
    support::SetUnlockedLevel(*this, 9);
    // Leaves an extra word reward pending, so that its dialog takes a place among the guides.
    Set("need_show_extra", 1);
    Set("super_prop_unlock", 1);
    support::ReachHome(*this);
    support::OpenLevel(*this, 9);
    EXPECT_THAT(support::PassGuides(*this),
                ElementsAre("GuideSpecialWord", "ExtraDialog", "GuideSpecialHint1", "GuideSpecialHint2",
                            "GuideSpecialHint3", "GuideSuperPropUnlock1", "GuideSuperPropUnlock2"));
    Wait(3);
    // Opened a second time, the level must show none of them again.
    support::OpenLevel(*this, 9);
    EXPECT_EQ(Top(), "Crossword");
}

}  // namespace
}  // namespace lexivo
