/*
 * Hands calls to a single thread through a queue under one mutex, with one condition variable
 * signalling both ways. run queues a task and waits for its finished flag; loop runs the task and
 * sets the flag. The first timeout marks the worker stuck for good, after which run queues nothing
 * and the destructor detaches the thread.
 */
#include "results/BoundedWorker.h"

#include <algorithm>

namespace talvoro {

// The state the worker thread and its owner share. It is held by both, so a stuck thread that
// outlives its owner still finds it when its call finally returns.
struct BoundedWorker::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::shared_ptr<Task>> queue;
    bool stopping = false;
};

// The worker stores error before it sets finished under the mutex, so whoever sees finished may
// read error.
struct BoundedWorker::Task {
    std::function<void()> call;
    std::exception_ptr error;
    bool finished = false;
};

// m_shared is declared before m_thread and so exists when the thread starts.
BoundedWorker::BoundedWorker(std::function<void()> whileWaiting)
    : m_whileWaiting(std::move(whileWaiting)), m_shared(std::make_shared<Shared>()),
      m_thread(&BoundedWorker::loop, m_shared) {}

BoundedWorker::~BoundedWorker() {
    {
        const std::lock_guard<std::mutex> lock(m_shared->mutex);
        m_shared->stopping = true;
    }
    m_shared->changed.notify_all();
    if (m_stuck) {
        m_thread.detach();
    } else {
        m_thread.join();
    }
}

BoundedWorker::Outcome BoundedWorker::run(std::function<void()> call,
                                          std::chrono::milliseconds timeout) {
    if (m_stuck) {
        return Outcome::TimedOut;
    }
    auto task = std::make_shared<Task>();
    task->call = std::move(call);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::unique_lock<std::mutex> lock(m_shared->mutex);
    m_shared->queue.push_back(task);
    m_shared->changed.notify_all();
    const auto finished = [&] { return task->finished; };
    for (;;) {
        // With a 25 ms timeout and a task to run meanwhile, the waits last about 10, 10 and 5 ms.
        // Without one there is a single wait to the deadline, so the empty function is never
        // called.
        const auto sliceEnd =
            m_whileWaiting ? std::min(deadline, std::chrono::steady_clock::now() + kWaitSlice)
                           : deadline;
        if (m_shared->changed.wait_until(lock, sliceEnd, finished)) {
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            m_stuck = true;
            return Outcome::TimedOut;
        }
        // The worker needs the mutex to report the end of the call, so it is free during
        // whileWaiting.
        lock.unlock();
        m_whileWaiting();
        lock.lock();
    }
    if (task->error) {
        std::rethrow_exception(task->error);
    }
    return Outcome::Done;
}

void BoundedWorker::loop(std::shared_ptr<Shared> shared) {
    std::unique_lock<std::mutex> lock(shared->mutex);
    for (;;) {
        shared->changed.wait(lock, [&] { return shared->stopping || !shared->queue.empty(); });
        // Tasks still queued are run before a stop takes effect.
        if (shared->queue.empty()) {
            return;
        }
        const std::shared_ptr<Task> task = shared->queue.front();
        shared->queue.pop_front();
        lock.unlock();
        try {
            task->call();
        } catch (...) {
            // An exception leaving the thread function would end the program; it is carried over
            // to run instead.
            task->error = std::current_exception();
        }
        lock.lock();
        task->finished = true;
        shared->changed.notify_all();
    }
}

} // namespace talvoro
