/*
 * Tests a pool of one thread that runs tasks and hands finished ones back through a handler the
 * marshaller holds, and then the return values of the thread-safe number and flag. The handler
 * runs only when the test calls it, so handing back happens on the test's thread.
 */
#include "Quandrel.Core/Support/LogCapture.h"
#include "Quandrel.Core/Threading/ThreadName.h"
#include "Quandrel.Core/Threading/ThreadPool.h"
#include "Quandrel.Core/Threading/ThreadSafeValues.h"

#include <gmock/gmock.h>

#include <future>

namespace Quandrel {
namespace {

using testing::ElementsAre;

struct Marshaller final : IThreadMarshaller {
    void AddMarshall(Action handler) override { Handlers.push_back(std::move(handler)); }
    void RemoveMarshall(const Action& handler) override { std::erase(Handlers, handler); }

    std::vector<Action> Handlers;
};

struct Job final : IThreadPoolTask, IThreadMarshallable {
    explicit Job(Action work, Action handBack = nullptr) : Work(std::move(work)), HandBack(std::move(handBack)) {}

    void Run() override { Work(); }
    void Marshall() override { HandBack(); }

    Action Work;
    Action HandBack;
};

TEST(ThreadPoolTest, AWorkerSurvivesAFailingTaskAndFinishedTasksAreMarshalledInOrder) {
    const Testing::LogCapture log;
    const auto marshaller = Make<Marshaller>();
    const auto pool = Make<ThreadPool>(nullptr, 1, "io", marshaller);
    const Action fail = [] { throw std::runtime_error("job"); };
    std::string trace;
    std::promise<std::string> lastRanOn;

    // A task whose work throws is not handed back, so x must not show up in the trace. The third
    // task fails only while being handed back, which must not stop b.
    pool->Run(Make<Job>(fail, [&trace] { trace += 'x'; }));
    pool->Run(Make<Job>(nullptr, [&trace] { trace += 'a'; }));
    pool->Run(Make<Job>(nullptr, fail));
    pool->Run(Make<Job>(nullptr, [&trace] { trace += 'b'; }));
    pool->Run(Make<Job>([&lastRanOn] { lastRanOn.set_value(ThreadName::Get()); }));

    // With a single worker, the last job running means that the earlier ones have run.
    EXPECT_EQ(lastRanOn.get_future().get(), "ThreadPool_io.00");
    marshaller->Handlers.at(0)();
    pool->Dispose();

    EXPECT_EQ(trace, "ab");
    // Disposing the pool has to take its handler back out.
    EXPECT_THAT(marshaller->Handlers, testing::IsEmpty());
    EXPECT_THAT(log.Messages(),
                ElementsAre("Error running ThreadPoolTask of type: Job", "Error when marshalling task of type: Job"));
}

TEST(ThreadSafeValuesTest, SettingGivesThePreviousNumberButTheNewFlag) {
    ThreadSafeInt number(5);
    ThreadSafeBool flag;

    // Setting the number gives the old 5, and 7 less 10 gives the new -3. Setting or toggling the
    // flag gives the new state.
    EXPECT_EQ(number.Set(7), 5);
    EXPECT_EQ(number.DecrementBy(10), -3);
    EXPECT_TRUE(flag.Set(true));
    EXPECT_FALSE(flag.Toggle());
}

} // namespace
} // namespace Quandrel
