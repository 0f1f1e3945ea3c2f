/*
 * Tests that a SerialWorker runs its pieces one after another on a thread of its own, while their
 * tasks end only when the main thread runs a frame. Promises serve as gates that hold a piece
 * back, so the order of events does not depend on timing.
 */
#include "Quandrel.Core/Support/MainLoop.h"
#include "Quandrel.Core/Threading/SerialWorker.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace Quandrel {
namespace {

void RunsPiecesInTurn(SerialWorker::Start start) {
    Testing::MainLoop loop;
    std::promise<void> gate;
    std::mutex traceLock;
    std::string trace;
    const auto note = [&](char step) {
        const std::lock_guard lock(traceLock);
        trace += step;
    };

    // Declared outside the block because the tasks are looked at after the worker has gone.
    Task<std::thread::id> first;
    Task<int> second;
    {
        SerialWorker worker(start);
        first = worker.Run<std::thread::id>([&, opened = gate.get_future().share()] {
            opened.wait();
            note('a');
            return std::this_thread::get_id();
        });
        second = worker.Run<int>([&]() -> int {
            note('b');
            throw std::runtime_error("unreadable");
        });

        // A virtual clock waits while a piece is running.
        EXPECT_TRUE(OutstandingWork::Any());
        // Has to come before the block ends: the worker's destructor waits for both pieces, and
        // the first waits for this gate.
        gate.set_value();
    }

    // Going away waited for both, and only a pass of the main thread ends their tasks.
    EXPECT_EQ(trace, "ab");
    EXPECT_FALSE(OutstandingWork::Any());
    EXPECT_FALSE(first.IsCompleted());
    loop.Frame();
    // The first piece returned the id of the thread it ran on, which must not be this one.
    EXPECT_NE(first.Result(), std::this_thread::get_id());
    EXPECT_THROW(second.Result(), std::runtime_error);
}

TEST(SerialWorkerTest, PiecesRunInTurnOffTheMainThreadAndEndThereWithTheirValueOrError) {
    for (const SerialWorker::Start start : {SerialWorker::Start::AtOnce, SerialWorker::Start::WithFirstPiece}) {
        RunsPiecesInTurn(start);
    }
    // A worker whose thread would start with its first piece has nothing to wait for.
    SerialWorker idle(SerialWorker::Start::WithFirstPiece);
    idle.Flush();
}

TEST(SerialWorkerTest, PiecesOfTwoWorkersThatEndBetweenTheSameFramesEndInTheOrderTheyWereGivenWhicheverRanFirst) {
    Testing::MainLoop loop;
    std::promise<void> gate;
    std::string ended;
    SerialWorker slow;
    SerialWorker quick;

    const Task<char> first = slow.Run<char>([opened = gate.get_future().share()] {
        opened.wait();
        return 'a';
    });
    const Task<char> second = quick.Run<char>([] { return 'b'; });
    for (const Task<char>& task : {first, second}) {
        task.ContinueWith([&ended](char piece) { ended += piece; });
    }
    // Makes sure that b has finished while a is still held back. Flushing slow before the gate
    // opens would wait forever. The expected "ab" is thus the order of giving, not of finishing.
    quick.Flush();
    gate.set_value();
    slow.Flush();

    loop.Frame();
    loop.Frame();
    EXPECT_EQ(ended, "ab");
}

} // namespace
} // namespace Quandrel
