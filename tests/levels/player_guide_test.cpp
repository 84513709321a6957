/*
 * Turns the pages of the guide dialogs by their buttons and checks which page shows and when a
 * guide is recorded as seen.
 */
#include "levels/player_guide.h"

#include "core/game_main.h"
#include "support/crossword_steps.h"
#include "support/game_test.h"
#include "support/home_steps.h"

namespace lexivo {
namespace {

class PlayerGuides : public support::GameTest {
protected:
    void ExpectPages(std::initializer_list<std::pair<const char*, std::string_view>> buttonsAndPages) {
        for (const auto& [button, shown] : buttonsAndPages) {
            Tap(button);
            Wait(0.5);
            // Looks at all three names after each tap, so an old page left showing beside the new
            // one fails as well.
            for (const char* page : {"page1", "page2", "page3"}) EXPECT_EQ(IsVisible(page), page == shown) << button;
        }
    }
};

TEST_F(PlayerGuides, TheFirstGuideTurnsBothWaysAndCountsAsSeenOnlyAtItsEnd) {
    support::ReachHome(*this);
    support::OpenLevel(*this, 0);
    ExpectPages({{"next1", "page2"},
                 {"prev_page_1", "page1"},
                 {"next1", "page2"},
                 {"next2", "page3"},
                 {"prev_page_2", "page2"}});
    // The taps above have been to page3 and back, so this proves that reaching the last page does
    // not yet count.
    EXPECT_FALSE(PlayerGuide::HasNewPlayerGuideShown());
    support::PassGuides(*this);
    EXPECT_TRUE(PlayerGuide::HasNewPlayerGuideShown());
}

TEST_F(PlayerGuides, TheChapterRewardGuideCountsAsSeenAtOnce) {
    support::ReachHome(*this);
    PlayerGuide::ShowGuideDialog("GuideLevelReward", *GameMain::Instance());
    support::WaitForLayer(*this, "GuideLevelReward");
    // Read before a page is turned or the dialog closed: showing it is enough.
    EXPECT_EQ(GetInt("guide_level_reward"), 1);
    ExpectPages({{"next", "page2"}, {"prev_page", "page1"}});
    support::TapTo(*this, "close", "Home");
    EXPECT_EQ(SentStatistics("word_ld_guide_exit").size(), 1);
}

}  // namespace
}  // namespace lexivo
