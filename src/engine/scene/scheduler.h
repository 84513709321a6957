// Runs the waiting routines and delayed calls of all components, once a frame, in the order in which they fall due.
// Game code reaches it through Component.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

class Component;
struct ScheduledTask;

// A handle to one routine or delayed call. Dropping the handle does not cancel it.
class Job {
public:
    Job() = default;
    explicit Job(std::weak_ptr<ScheduledTask> task) : m_Task(std::move(task)) {}

    bool IsPending() const;
    void Cancel();

private:
    std::weak_ptr<ScheduledTask> m_Task;
};

class Scheduler {
public:
    Job Start(Component& owner, Routine routine);
    // With an interval above zero the call repeats.
    Job Call(Component& owner, double delay, double interval, std::function<void()> action);

    void Run();
    void Clear();

private:
    static void Resume(ScheduledTask& task);
    static void Fire(ScheduledTask& task);
    // Ending a routine runs the destructors of its locals, which may start routines and calls of their own.
    void DropEnded();

    std::vector<std::shared_ptr<ScheduledTask>> m_Tasks;
};

}  // namespace engine
