/*
 * Notes the frame in which a routine or delayed call runs, and compares the list with the expected
 * one. Routines and calls belong to a component: deactivating its object ends the routines, and
 * destroying it ends both. Waits count game time at 60 frames a second, except those of
 * RealSeconds.
 */
#include "engine/prelude.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Scheduling : public support::EngineTest {
protected:
    void Note() { m_Frames.push_back(static_cast<int>(std::lround(GameTime() * kFramesPerSecond))); }

    // The type is written with its namespace because Wait alone means the fixture's function here.
    Routine NoteAfter(engine::Wait wait) {
        co_await wait;
        Note();
    }
    Routine Sequence() {
        Note();
        co_await NoteAfter(NextFrame());
        co_await NoteAfter(Seconds(0.1f));
        co_await NoteAfter(Seconds(0));
    }
    static Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
    Routine AwaitFailure() {
        co_await Fail();
        Note();
    }
    Routine DestroyOwner() {
        co_await NextFrame();
        m_Object.DestroyNow();
        co_await NoteAfter(NextFrame());
    }

    // A routine whose end schedules further calls, as the destructor of one of its locals may.
    Routine ScheduleWhenEnded(int calls) {
        const auto scheduleCalls = [this, calls](void*) {
            for (int i = 0; i < calls; ++i) m_Owner.CallLater(0, [this] { Note(); });
        };
        // A unique_ptr calls its deleter only for a pointer that is not null, so it is given this,
        // which the deleter ignores.
        const std::unique_ptr<void, decltype(scheduleCalls)> onEnd(this, scheduleCalls);
        co_await Seconds(10);
    }

    Object& m_Object = RootCanvas().AddChild("owner");
    Component& m_Owner = m_Object.Add<Component>();
    std::vector<int> m_Frames;
};

TEST_F(Scheduling, ARoutineRunsAtOnceAndThenWaitsWholeFrames) {
    const Job job = m_Owner.StartRoutine(Sequence());
    EXPECT_TRUE(job.IsPending());
    Wait(1);
    // At 60 frames a second 0.1 s is 6 frames, so 1 + 6 = 7; a wait of zero still takes a frame,
    // hence 8.
    EXPECT_THAT(m_Frames, ElementsAre(0, 1, 7, 8));
    EXPECT_FALSE(job.IsPending());
}

// A delay worked out from a bad number is no delay, rather than one that never ends.
TEST_F(Scheduling, AWaitOfNoNumberLastsAFrame) {
    m_Owner.StartRoutine(NoteAfter(Seconds(std::nan(""))));
    m_Owner.CallLater(std::nan(""), [this] { Note(); });
    Wait(1);
    EXPECT_THAT(m_Frames, ElementsAre(1, 1));
}

TEST_F(Scheduling, ARealTimeWaitCountsAHoldUp) {
    m_Owner.StartRoutine(NoteAfter(RealSeconds(5)));
    m_Owner.StartRoutine(NoteAfter(Seconds(5)));
    m_Clock.Advance(5);
    Step();
    // The 5 seconds pass on the clock within one frame, which ends the real-time wait alone.
    EXPECT_THAT(m_Frames, ElementsAre(1));
}

TEST_F(Scheduling, DeactivationEndsRoutinesButNotDelayedCalls) {
    m_Owner.StartRoutine(NoteAfter(Seconds(0.5)));
    m_Owner.CallLater(1, [this] { Note(); });
    m_Object.SetActive(false);
    m_Object.SetActive(true);
    Wait(0.75);
    m_Object.SetActive(false);
    m_Owner.StartRoutine(Sequence());
    Wait(2);
    // The delayed call runs at 1 s although the object is inactive by then. A routine started on
    // an inactive object does not even begin, or Sequence would have noted a frame.
    EXPECT_THAT(m_Frames, ElementsAre(60));
}

TEST_F(Scheduling, EverythingEndsWithItsOwner) {
    m_Owner.StartRoutine(DestroyOwner());
    m_Owner.CallLater(0, [this] { Note(); });
    m_Owner.CallLater(1, [this] { Note(); });
    Wait(2);
    EXPECT_THAT(m_Frames, IsEmpty());
}

TEST_F(Scheduling, ARepeatingCallKeepsItsBeatUntilCancelled) {
    Job job = m_Owner.CallRepeating(0.5, 0.025, [&] {
        Note();
        if (m_Frames.size() == 5) job.Cancel();
    });
    Wait(2);
    // Calls fall due every 1.5 frames: 30, 31.5, 33, 34.5 and 36. Each runs in the first frame
    // that is not before its time, and the rounding does not add up.
    EXPECT_THAT(m_Frames, ElementsAre(30, 32, 33, 35, 36));
}

TEST_F(Scheduling, ARoutineMayScheduleCallsAsItEnds) {
    Object& other = RootCanvas().AddChild("other");
    other.Add<Component>().StartRoutine(ScheduleWhenEnded(100));
    m_Owner.CallLater(1, [this] { Note(); });
    Step();
    // Ends the waiting routine, whose local then schedules 100 calls on m_Owner; with the one from
    // before they make 101.
    other.SetActive(false);
    Wait(2);
    EXPECT_EQ(m_Frames.size(), 101);
}

TEST_F(Scheduling, AnExceptionEndsTheWholeRoutineAndIsReportedOnce) {
    m_Owner.StartRoutine(AwaitFailure());
    Wait(1);
    EXPECT_THAT(m_Frames, IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("/Canvas/owner")));
}

}  // namespace
}  // namespace engine
