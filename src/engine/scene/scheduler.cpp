/*
 * Runs the routines and the delayed or repeating calls of components from one list of tasks. Start
 * carries a routine to its first wait at once, while Call only files its action. Scene::Step calls
 * Run, which gathers what is due, carries it out and then drops the tasks that have ended. A task
 * ends when it finishes, is cancelled through its Job, loses its owner, or its owner's generation
 * moves past the one it noted.
 */
#include "engine/scene/scheduler.h"

#include <cmath>

#include "engine/base/errors.h"
#include "engine/scene/component.h"
#include "engine/services.h"

namespace engine {

// Holds either a routine or an action, and a set action tells which. The routine keeps a pointer
// to `suspension`, so a task must not move in memory.
struct ScheduledTask {
    Ref<Component> owner;
    // The owner cancels all its routines, or all its calls, by moving on to a new generation.
    uint32_t generation = 0;
    bool finished = false;

    double scheduledAt = 0;
    double dueAt = 0;
    bool realTime = false;

    Routine routine;
    Suspension suspension;

    std::function<void()> action;
    double interval = 0;

    bool IsLive() const {
        return !finished && owner && generation == (action ? owner->m_CallGeneration : owner->m_RoutineGeneration);
    }

    void WaitFor(Wait wait) {
        // Game time even for real-time waits, because Run compares it with GameTime to hold back
        // what was scheduled in the same frame.
        scheduledAt = GameTime();
        realTime = wait.realTime;
        // A NaN would fail every comparison and never come due, so it counts as no delay.
        dueAt = (realTime ? RealTime() : scheduledAt) + (std::isnan(wait.seconds) ? 0 : wait.seconds);
    }

    // Seconds until it is due, negative when overdue.
    double TimeLeft() const { return dueAt - (realTime ? RealTime() : GameTime()); }
};

bool Job::IsPending() const {
    const auto task = m_Task.lock();
    return task && task->IsLive();
}

void Job::Cancel() {
    if (const auto task = m_Task.lock()) task->finished = true;
}

Job Scheduler::Start(Component& owner, Routine routine) {
    if (routine.IsDone()) return {};
    // A copy of the pointer, since the routine may add tasks and reallocate the list while it
    // runs.
    const auto task = m_Tasks.emplace_back(std::make_shared<ScheduledTask>());
    task->owner = owner;
    task->generation = owner.m_RoutineGeneration;
    task->routine = std::move(routine);
    task->routine.Prepare(task->suspension);
    Resume(*task);
    return Job(task);
}

Job Scheduler::Call(Component& owner, double delay, double interval, std::function<void()> action) {
    if (!action) return {};
    const auto task = m_Tasks.emplace_back(std::make_shared<ScheduledTask>());
    task->owner = owner;
    task->generation = owner.m_CallGeneration;
    task->action = std::move(action);
    task->interval = interval;
    task->WaitFor(Seconds(delay));
    return Job(task);
}

void Scheduler::Run() {
    // Delays such as 0.1f are a hair longer than their whole number of frames.
    constexpr double kTolerance = 1e-4;

    std::vector<std::pair<double, ScheduledTask*>> due;
    for (const auto& task : m_Tasks) {
        const double left = task->TimeLeft();
        if (task->scheduledAt < GameTime() && left <= kTolerance) due.emplace_back(left, task.get());
    }
    std::ranges::stable_sort(due, {}, [](const auto& entry) { return entry.first; });
    for (const auto& [left, task] : due) {
        // Checked again here, because an earlier task of this pass may have ended this one.
        if (task->IsLive()) task->action ? Fire(*task) : Resume(*task);
    }
    DropEnded();
}

void Scheduler::Clear() {
    // Destroyed once they are out of the list, which their routines' locals may add to as they end.
    const auto ended = std::exchange(m_Tasks, {});
}

void Scheduler::DropEnded() {
    std::vector<std::shared_ptr<ScheduledTask>> ended;
    std::erase_if(m_Tasks, [&ended](const auto& task) {
        if (task->IsLive()) return false;
        // Kept until the list is consistent again, as destroying a routine runs its locals'
        // destructors, which may add tasks.
        ended.push_back(task);
        return true;
    });
}

void Scheduler::Resume(ScheduledTask& task) {
    // Fetched before resuming, since the routine may destroy its owner and null the handle.
    const Component* owner = task.owner.Get();
    task.suspension.handle.resume();
    if (task.routine.IsDone()) {
        task.finished = true;
        Guard(owner, [&] { task.routine.RethrowError(); });
    } else {
        task.WaitFor(task.suspension.wait);
    }
}

void Scheduler::Fire(ScheduledTask& task) {
    // Settled before the action runs, so that a Cancel from inside it holds.
    task.finished = task.interval <= 0;
    // Counts from the previous due time, not from now, so lateness does not add up: due at 1.0
    // with interval 0.5 and fired at 1.02, it is next due at 1.5.
    task.dueAt += task.interval;
    Guard(task.owner.Get(), task.action);
}

}  // namespace engine
