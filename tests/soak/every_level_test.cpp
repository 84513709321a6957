// A fresh install is played level after level through the real screens, on the desktop host.
#include "core/game_main.h"
#include "engine/render/null_device.h"
#include "engine/render/renderer.h"
#include "levels/level_manager.h"
#include "soak/knob.h"
#include "support/child_process.h"
#include "support/crossword_steps.h"
#include "support/game_test.h"
#include "support/home_steps.h"
#include "support/host_steps.h"
#include "support/piggy_bank_steps.h"

namespace soak {
namespace {

class EveryLevel : public support::GameTest {
protected:
    // Visibility is tested first, so that See is only asked for a button that is shown.
    bool Takes(std::string_view button) { return IsVisible(button) && playtest::TakesPress(See(button)); }

    // Takes the way forward that is on offer, and otherwise leaves whatever has come up.
    void GoOnToTheNextLevel(int level) {
        // The level counts from 0 and the title from 1: for level 0 the loop ends when the
        // crossword shows "Level 1". After 30 rounds of 2.5 seconds it gives up.
        for (int tries = 0; Top() != "Crossword" || TextOf("level_title") != fmt::format("Level {}", level + 1);
             ++tries) {
            if (tries == 30) throw std::runtime_error(fmt::format("Stuck on {} before level {}", Top(), level + 1));
            if (Top() == "TopLevels" || Top() == "MiddleLevel") {
                support::OpenLevel(*this, level);
            } else if (Top().starts_with("Guide") && Stack().end()[-2] == "Crossword") {
                support::PassGuides(*this);
            } else {
                // In order of preference: the first that takes a press wins, and with none the
                // back key leaves the screen.
                constexpr std::array kForward{"next", "next2", "play", "collect", "daily_challenge"};
                const auto button = std::ranges::find_if(kForward, [this](const char* name) { return Takes(name); });
                button != kForward.end() ? Tap(*button) : Back();
            }
            Wait(2.5);
        }
    }
};

TEST_F(EveryLevel, CanBePlayedInTurn) {
    support::UseDesktopHost(*this);
    // These two guides lead away to the other modes.
    Set("guide_daily_challenge", 1);
    Set("weekend_event_has_guide", 1);
    support::ReachHome(*this);

    engine::NullDevice device;
    std::optional<engine::Renderer> renderer;
    const int wanted = Knob("LEXIVO_LEVELS", 25);
    int level = 0;
    // The wanted count is capped by the levels that exist. Each round starts from wherever the
    // last one ended, so a level that does not lead on to the next stops the run.
    for (; level < std::min(wanted, lexivo::LevelManager::Instance()->LevelCount()); ++level) {
        GoOnToTheNextLevel(level);
        if (!renderer) renderer.emplace(device);
        renderer->Draw();
        support::SolveLevel(*this);
        support::PassPiggyBank(*this);
        Wait(4);
        ASSERT_EQ(GetInt("unlocked_level_id"), level + 1);
        ASSERT_THAT(Errors(), testing::IsEmpty()) << "level " << level + 1;
        // Discards the calls to the host, which would otherwise pile up over hundreds of levels.
        Sent();
        if (level % 100 == 99) fmt::print("Level {}: peak of {:.0f} MB\n", level + 1, support::PeakMegabytesOf("self"));
        // The second start is offered the extra landmarks.
        if (level == 0) {
            // The renderer goes before the game is restarted; the next round makes a new one.
            renderer.reset();
            Restart();
            support::ReachHome(*this);
        }
    }
    fmt::print("{} levels: peak of {:.0f} MB\n", level, support::PeakMegabytesOf("self"));
}

}  // namespace
}  // namespace soak
