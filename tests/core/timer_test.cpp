/*
 * Schedules tasks on one owner out of order and checks that the shorter delay runs first and that
 * deactivating the owner drops what is left.
 */
#include "core/timer.h"

#include "support/engine_test.h"

namespace lexivo {
namespace {

using TimerTest = support::EngineTest;

TEST_F(TimerTest, RunsTasksByTheirDelaysAndLosesThemWithADeactivatedOwner) {
    auto& owner = RootCanvas().AddChild("Layer").Add<engine::Component>();
    std::string ran;
    Timer::Schedule(owner, 0.5, [&] { ran += "slow "; });
    Timer::Schedule(owner, 0.2, [&] { ran += "quick "; });
    Timer::Schedule(owner, 1, [&] { ran += "lost"; });
    Wait(0.45);
    EXPECT_EQ(ran, "quick ");
    Wait(0.1);
    owner.GetObject().SetActive(false);
    // The last task would be due during the Wait below, so one that was merely paused would show.
    owner.GetObject().SetActive(true);
    Wait(1);
    EXPECT_EQ(ran, "quick slow ");
}

}  // namespace
}  // namespace lexivo
