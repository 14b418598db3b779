#include "results/BoundedWorker.h"

#include <future>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace talvoro;

using namespace std::chrono_literals;

TEST(BoundedWorker, RunsCallsInOrderAndPassesTheirFailuresOn) {
    BoundedWorker worker;
    auto calls = std::make_shared<std::vector<int>>();
    EXPECT_EQ(worker.run([calls] { calls->push_back(1); }, 60s), BoundedWorker::Outcome::Done);
    EXPECT_EQ(worker.run([calls] { calls->push_back(2); }, 60s), BoundedWorker::Outcome::Done);
    EXPECT_EQ(*calls, std::vector<int>({1, 2}));
    EXPECT_THROW(worker.run([] { throw std::runtime_error("falla"); }, 60s), std::runtime_error);
    EXPECT_FALSE(worker.stuck());
}

TEST(BoundedWorker, CallThatDoesNotReturnInTimeLeavesTheWorkerStuck) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    auto ran = std::make_shared<bool>(false);
    {
        BoundedWorker worker;
        EXPECT_EQ(worker.run([released] { released.wait(); }, 0ms),
                  BoundedWorker::Outcome::TimedOut);
        EXPECT_TRUE(worker.stuck());
        EXPECT_EQ(worker.run([ran] { *ran = true; }, 60s), BoundedWorker::Outcome::TimedOut);
    } // the stuck thread is left behind, not joined
    release.set_value();
    EXPECT_FALSE(*ran);
}

// A caller that keeps its own work going while it waits: the call only ends once the caller's
// task has run on the caller's thread, and the wait stays bounded all the same.
TEST(BoundedWorker, CallerTaskRunsOnTheCallersThreadWhileItWaits) {
    auto callerTaskRan = std::make_shared<std::promise<std::thread::id>>();
    std::shared_future<std::thread::id> ranOn = callerTaskRan->get_future().share();
    bool first = true;
    BoundedWorker worker([&] {
        if (first) {
            first = false;
            callerTaskRan->set_value(std::this_thread::get_id());
        }
    });
    EXPECT_EQ(worker.run([ranOn] { ranOn.wait(); }, 60s), BoundedWorker::Outcome::Done);
    EXPECT_EQ(ranOn.get(), std::this_thread::get_id());

    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    EXPECT_EQ(worker.run([released] { released.wait(); }, 50ms), BoundedWorker::Outcome::TimedOut);
    EXPECT_TRUE(worker.stuck());
    release.set_value();
}
