#pragma once

// Runs calls on a thread of its own and waits for each at most a given time, so a caller is
// never held by a peer that stops answering. After a call has timed out the worker counts as
// stuck: later calls fail at once, and the stuck thread is left behind instead of joined.
// A caller that must stay responsive (a window that keeps painting) gives a task to run on its
// own thread every few milliseconds while it waits.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace talvoro {

class BoundedWorker {
public:
    enum class Outcome { Done, TimedOut };

    // The pause between two runs of whileWaiting during one wait.
    static constexpr std::chrono::milliseconds kWaitSlice{10};

    explicit BoundedWorker(std::function<void()> whileWaiting = {});
    ~BoundedWorker();
    BoundedWorker(const BoundedWorker&) = delete;
    BoundedWorker& operator=(const BoundedWorker&) = delete;

    // Runs the call on the worker and waits up to the timeout. An exception the call throws is
    // thrown again here. TimedOut when the call did not end in time or the worker is stuck.
    // The call must own everything it uses (capture by value): it may outlive run().
    Outcome run(std::function<void()> call, std::chrono::milliseconds timeout);

    bool stuck() const { return m_stuck; }

private:
    struct Shared;
    struct Task;
    static void loop(std::shared_ptr<Shared> shared);

    std::function<void()> m_whileWaiting;
    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
    bool m_stuck = false;
};

} // namespace talvoro
