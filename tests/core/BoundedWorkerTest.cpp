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
