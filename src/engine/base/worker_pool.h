// Runs jobs away from the main thread. Jobs begin in the order in which they were posted, and several may run at once.
// Threads start only when there is work for them. An exception ends its own job and is logged.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
public:
    explicit WorkerPool(size_t maxThreads = 4) : m_MaxThreads(maxThreads) {}
    // Drops the jobs that have not begun and waits for the others.
    ~WorkerPool();

    // May be called from any thread, also from a job.
    void Post(std::function<void()> job);
    // Between these, posted jobs wait and no job begins.
    void Hold();
    void Release();

    // Idle means that no job is waiting or running.
    bool IsIdle() const;
    void WaitIdle();

private:
    // Called with the mutex held.
    void StartThreads();
    void Work();

    const size_t m_MaxThreads;
    mutable std::mutex m_Mutex;
    std::condition_variable m_WorkArrived;
    std::condition_variable m_BecameIdle;
    std::deque<std::function<void()>> m_Queue;
    size_t m_Unfinished = 0;  // waiting and running
    bool m_Stopping = false;
    bool m_Held = false;
    std::vector<std::thread> m_Threads;
};

}  // namespace engine
