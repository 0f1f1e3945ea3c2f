#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/Async/Meanwhile.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Quandrel {
namespace {

using namespace std::chrono_literals;

/// Long enough for any wait that a working build ends at once, short enough that a broken one fails rather than hangs.
constexpr auto Patience = 10s;

/// Whether the work outside the clock ended in time, as the driver waits for it before each frame.
bool AwaitNoOutstandingWork() {
    const auto giveUp = std::chrono::steady_clock::now() + Patience;
    while (OutstandingWork::Any()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        std::this_thread::sleep_for(100us);
    }
    return true;
}

/// Work that goes on until it is let go, then notes that it has ended.
class HeldWork {
public:
    std::function<void()> Work() {
        return [this] {
            release.wait_for(Patience);
            ended = true;
        };
    }

    /// Lets the work go a little later, from another thread, while the caller is blocked in whatever waits for it.
    std::jthread LetGoSoon() {
        return std::jthread([this] {
            std::this_thread::sleep_for(20ms);
            letGo.set_value();
        });
    }

    std::atomic<bool> ended = false;

private:
    std::promise<void> letGo;
    std::shared_future<void> release = letGo.get_future().share();
};

TEST(RunMeanwhileTest, AResultThatLetsGoOfRunningWorkWaitsForItToEnd) {
    const std::vector<std::pair<std::string, std::function<void(WorkResult<void>&)>>> lettingGo = {
        {"going away", [](WorkResult<void>& result) { const WorkResult<void> gone = std::move(result); }},
        {"taking other work's result", [](WorkResult<void>& result) { result = RunMeanwhile([] {}); }},
    };
    for (const auto& [how, letGo] : lettingGo) {
        HeldWork held;
        WorkResult<void> result = RunMeanwhile(held.Work());
        const std::jthread releasing = held.LetGoSoon();

        letGo(result);

        EXPECT_TRUE(held.ended) << how;
    }
    EXPECT_TRUE(AwaitNoOutstandingWork());
}

TEST(RunMeanwhileTest, WorkDeferredUntilItsResultIsTakenRunsThenOrNever) {
    bool ran = false;
    {
        const WorkResult<void> dropped = WorkResult<void>::Deferred([&ran] { ran = true; });
    }
    EXPECT_FALSE(ran);

    WorkResult<int> taken = WorkResult<int>::Deferred([&ran] {
        ran = true;
        return 3;
    });
    EXPECT_EQ(taken.wait_for(0s), std::future_status::deferred);
    EXPECT_FALSE(ran);
    EXPECT_EQ(taken.get(), 3);
    EXPECT_TRUE(ran);
}

TEST(RunMeanwhileTest, TheWorksErrorReachesWhoeverTakesTheResult) {
    WorkResult<int> value = RunMeanwhile([]() -> int { throw std::runtime_error("no value"); });
    WorkResult<void> none = RunMeanwhile([] { throw std::invalid_argument("no work"); });

    EXPECT_THAT([&value] { value.get(); }, testing::ThrowsMessage<std::runtime_error>("no value"));
    EXPECT_THROW(none.get(), std::invalid_argument);
    EXPECT_FALSE(value.valid());
    EXPECT_EQ(RunMeanwhile([] { return 7; }).get(), 7);
}

TEST(RunMeanwhileTest, PiecesOfWorkThatWaitForEachOtherAllEnd) {
    // More of them than any machine has cores, each waiting until every one has begun.
    constexpr int Count = 64;
    std::mutex mutex;
    std::condition_variable arrived;
    int begun = 0;
    std::vector<WorkResult<bool>> pieces;
    for (int index = 0; index < Count; ++index) {
        pieces.push_back(RunMeanwhile([&] {
            std::unique_lock lock(mutex);
            ++begun;
            arrived.notify_all();
            return arrived.wait_for(lock, Patience, [&begun] { return begun == Count; });
        }));
    }

    for (WorkResult<bool>& piece : pieces) {
        EXPECT_TRUE(piece.get());
    }
}

TEST(RunMeanwhileTest, WorkIsOutstandingUntilItEndsAndItsResultIsReady) {
    const std::vector<std::pair<std::string, bool>> endings = {{"with a value", false}, {"with an error", true}};
    for (const auto& [how, throws] : endings) {
        ASSERT_TRUE(AwaitNoOutstandingWork());
        HeldWork held;
        WorkResult<void> result = RunMeanwhile([work = held.Work(), throws] {
            work();
            if (throws) {
                throw std::runtime_error("failed");
            }
        });
        EXPECT_TRUE(OutstandingWork::Any()) << how;
        const std::jthread releasing = held.LetGoSoon();

        EXPECT_TRUE(AwaitNoOutstandingWork()) << how;

        EXPECT_TRUE(held.ended) << how;
        EXPECT_EQ(result.wait_for(0s), std::future_status::ready) << how;
    }
}

TEST(RunMeanwhileTest, LookingAtWorkThatHasNotEndedNeverPutsTheLookerToSleep) {
    // A frame looks, without waiting, at work that it will take up in a later one: the look must not give up the
    // processor, after which the frame would go on with its caches cold, perhaps on another processor.
    const auto sleepsSoFar = [] {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return usage.ru_nvcsw;
    };
    HeldWork held;
    std::atomic<bool> begun = false;
    WorkResult<void> result = RunMeanwhile([&begun, work = held.Work()] {
        begun = true;
        begun.notify_one();
        work();
    });
    begun.wait(false); // the thread's start may take the looker's processor
    const long before = sleepsSoFar();
    int looksAtPendingWork = 0;
    for (int look = 0; look < 1000; ++look) {
        looksAtPendingWork += result.wait_for(0s) == std::future_status::timeout ? 1 : 0;
    }
    const long slept = sleepsSoFar() - before;
    const std::jthread releasing = held.LetGoSoon();
    result.get();

    EXPECT_EQ(looksAtPendingWork, 1000);
    EXPECT_EQ(slept, 0);
}

TEST(RunMeanwhileTest, WorkAfterOtherWorkHasEndedRunsOnTheSameThread) {
    thread_local int piecesRunHere = 0;
    std::vector<int> runBefore;
    for (int index = 0; index < 8; ++index) {
        ASSERT_TRUE(AwaitNoOutstandingWork());
        runBefore.push_back(RunMeanwhile([] { return piecesRunHere++; }).get());
    }
    for (std::size_t index = 1; index < runBefore.size(); ++index) {
        EXPECT_EQ(runBefore[index], runBefore[0] + static_cast<int>(index));
    }
}

} // namespace
} // namespace Quandrel
