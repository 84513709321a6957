// Brings the results of background work to the main thread. Take the instance there and hand it to the job:
//
//     engine::GetWorkers().Post([&handler = MainThreadHandler::Instance(), done] { ...; handler.Enqueue(done); });
//
// The engine waits for its workers before it ends the scene, so a job may enqueue even while the game ends. Such an
// action never runs.
#pragma once

#include <functional>
#include <mutex>
#include <queue>

#include "core/scene_singleton.h"

namespace lexivo {

class MainThreadHandler : public SceneSingleton<MainThreadHandler> {
public:
    static constexpr char NAME_OBJ[] = "MainThreadHandler";

    // From any thread. Actions run in order; one that throws leaves the rest for the next frame.
    void Enqueue(std::function<void()> action);

private:
    void OnUpdate() override;

    // Held while actions run, so that busy workers cannot prolong a frame. Recursive, since an action may enqueue.
    std::recursive_mutex m_ActionsLock;
    std::queue<std::function<void()>> m_Actions;
};

}  // namespace lexivo
