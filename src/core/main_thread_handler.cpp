/*
 * Drains a locked queue of actions on each update, in order, including those that a running action
 * adds.
 */
#include "core/main_thread_handler.h"

namespace lexivo {

void MainThreadHandler::Enqueue(std::function<void()> action) {
    const std::scoped_lock lock(m_ActionsLock);
    m_Actions.push(std::move(action));
}

void MainThreadHandler::OnUpdate() {
    const std::scoped_lock lock(m_ActionsLock);
    while (!m_Actions.empty()) {
        const auto action = std::move(m_Actions.front());
        // Popped before the call, or an action that throws would run again next frame.
        m_Actions.pop();
        action();
    }
}

}  // namespace lexivo
