/*
 * Checks the queue that brings actions from worker threads to the main thread, where Step() runs
 * them. The actions append letters to one string, which shows both what ran and in which order.
 * The tests wait for a worker before they step, so the result does not hang on thread timing.
 */
#include "core/main_thread_handler.h"

#include <atomic>

#include "engine/base/worker_pool.h"
#include "support/engine_test.h"
#include "support/wait_until.h"

namespace lexivo {
namespace {

class MainThreadHandlerTest : public support::EngineTest {
protected:
    std::function<void()> Note(char letter) {
        return [this, letter] { ran += letter; };
    }

    MainThreadHandler& handler = MainThreadHandler::Instance();
    std::string ran;
};

TEST_F(MainThreadHandlerTest, RunsAWorkersActionsAndThoseTheyEnqueueInTheNextFrame) {
    engine::GetWorkers().Post([this] {
        // This action runs first but enqueues "c" only then, behind "a" and "b". The same frame
        // still gets to it.
        handler.Enqueue([this] { handler.Enqueue(Note('c')); });
        handler.Enqueue(Note('a'));
        handler.Enqueue(Note('b'));
    });
    engine::GetWorkers().WaitIdle();
    EXPECT_EQ(ran, "");
    Step();
    EXPECT_EQ(ran, "abc");
}

TEST_F(MainThreadHandlerTest, LeavesTheRestForTheNextFrameWhenAnActionFails) {
    handler.Enqueue([] { throw std::runtime_error("broken"); });
    handler.Enqueue(Note('a'));
    Step();
    EXPECT_EQ(ran, "");
    Step();
    EXPECT_EQ(ran, "a");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(MainThreadHandlerTest, OutlivesAWorkerThatEnqueuesWhileTheGameEnds) {
    std::atomic<bool> begun = false;
    bool wasAlive = false;
    // The job writes to locals by reference, so Restart() has to wait for it. The flag and the
    // sleep make sure that the restart begins while the job is still running.
    engine::GetWorkers().Post([&, handle = engine::Ref(&handler)] {
        begun = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        wasAlive = static_cast<bool>(handle);
        handle->Enqueue(Note('a'));
    });
    ASSERT_TRUE(support::WaitUntil([&] { return begun.load(); }));
    Restart();
    Step();
    EXPECT_TRUE(wasAlive);
    // The action was accepted but belongs to the game that ended, so it never runs.
    EXPECT_EQ(ran, "");
}

TEST_F(MainThreadHandlerTest, ASecondOneRemovesItself) {
    const engine::Ref<MainThreadHandler> second = RootCanvas().Add<MainThreadHandler>();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(&MainThreadHandler::Instance(), &handler);
}

}  // namespace
}  // namespace lexivo
