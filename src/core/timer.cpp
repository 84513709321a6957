/*
 * Waits out the delay in a routine of the given component, then calls the task once.
 */
#include "core/timer.h"

namespace lexivo::Timer {
namespace {

engine::Routine RunAfter(double delay, Task task) {
    co_await engine::Seconds(delay);
    task();
}

}  // namespace

void Schedule(engine::Component& behaviour, double delay, Task task) {
    behaviour.StartRoutine(RunAfter(delay, std::move(task)));
}

}  // namespace lexivo::Timer
