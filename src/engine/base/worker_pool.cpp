/*
 * Worker threads take jobs from one queue, and a single mutex guards the queue, the flags and the
 * count of unfinished jobs. Posting or releasing adds threads up to the limit and wakes them; the
 * worker that brings the count to zero wakes those who wait for idleness.
 */
#include "engine/base/worker_pool.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/base/log.h"

namespace engine {
namespace {

// Takes the job by value, so that what it captured is released before the pool counts it as finished.
void Run(std::function<void()> job) {
    try {
        job();
    } catch (const std::exception& error) {
        log::Error("A background job failed: {}", error.what());
    } catch (...) {
        log::Error("A background job failed");
    }
}

}  // namespace

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(m_Mutex);
        // Set under the mutex, so that no worker can test the flag, miss the wake-up and sleep
        // through the join.
        m_Stopping = true;
    }
    m_WorkArrived.notify_all();
    for (std::thread& thread : m_Threads) thread.join();
}

void WorkerPool::Post(std::function<void()> job) {
    const std::lock_guard lock(m_Mutex);
    // A job still running during destruction may post another, which is dropped.
    if (m_Stopping) return;
    m_Queue.push_back(std::move(job));
    ++m_Unfinished;
    if (m_Held) return;
    StartThreads();
    m_WorkArrived.notify_one();
}

void WorkerPool::Hold() {
    const std::lock_guard lock(m_Mutex);
    m_Held = true;
}

void WorkerPool::Release() {
    {
        const std::lock_guard lock(m_Mutex);
        if (!std::exchange(m_Held, false)) return;
        // Jobs posted during the hold started no threads, so the backlog gets them here.
        StartThreads();
    }
    m_WorkArrived.notify_all();
}

void WorkerPool::StartThreads() {
    while (m_Threads.size() < std::min(m_Unfinished, m_MaxThreads)) m_Threads.emplace_back(&WorkerPool::Work, this);
}

bool WorkerPool::IsIdle() const {
    const std::lock_guard lock(m_Mutex);
    return m_Unfinished == 0;
}

void WorkerPool::WaitIdle() {
    std::unique_lock lock(m_Mutex);
    // Held jobs count as unfinished, so with any queued this blocks until Release.
    m_BecameIdle.wait(lock, [this] { return m_Unfinished == 0; });
}

void WorkerPool::Work() {
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_WorkArrived.wait(lock, [this] { return m_Stopping || (!m_Held && !m_Queue.empty()); });
        if (m_Stopping) return;
        std::function<void()> job = std::move(m_Queue.front());
        m_Queue.pop_front();

        // Lets other workers take jobs meanwhile, and lets this job call Post, which locks the
        // same mutex.
        lock.unlock();
        Run(std::move(job));
        lock.lock();

        if (--m_Unfinished == 0) m_BecameIdle.notify_all();
    }
}

}  // namespace engine
