/*
 * Checks that an ordered writer, a thread pool and RunMeanwhile each run their jobs on a thread
 * with the batch scheduling policy, while the posting thread keeps the normal one. Each kind is
 * wrapped in a function that takes a job, so one loop can test them all.
 */
#include "Quandrel.Core/Async/Meanwhile.h"
#include "Quandrel.Core/Support/LogCapture.h"
#include "Quandrel.Core/Threading/OrderedWriter.h"
#include "Quandrel.Core/Threading/ThreadPool.h"

#include <gmock/gmock.h>
#include <sched.h>

#include <functional>
#include <future>
#include <string>

namespace Quandrel {
namespace {

// Keeps no handler, so finished jobs are never handed back; this test only needs them to run.
struct Marshaller final : IThreadMarshaller {
    void AddMarshall(Action) override {}
    void RemoveMarshall(const Action&) override {}
};

struct Job final : IThreadPoolTask, IThreadMarshallable {
    explicit Job(Action work) : Work(std::move(work)) {}

    void Run() override { Work(); }
    void Marshall() override {}

    Action Work;
};

/// The scheduling policy of the thread on which each kind of worker runs a job, given the job that reports it.
using Launch = std::function<void(const Action& job)>;

TEST(WorkerThreadTest, EveryKindOfWorkerRunsItsJobsOutOfTheWayOfTheThreadThatPostsThem) {
    const Testing::LogCapture log;
    OrderedWriter writer("writer");
    const auto pool = Make<ThreadPool>(nullptr, 1, "io", Make<Marshaller>());
    // Lives outside the loop so that the result of RunMeanwhile is kept after its launcher
    // returns.
    WorkResult<void> meanwhile;
    const std::vector<std::pair<std::string, Launch>> workers = {
        {"ordered writer", [&writer](const Action& job) { writer.Post(job); }},
        {"thread pool", [&pool](const Action& job) { pool->Run(Make<Job>(job)); }},
        {"work meanwhile", [&meanwhile](const Action& job) { meanwhile = RunMeanwhile(job); }},
    };

    for (const auto& [kind, launch] : workers) {
        std::promise<int> policy;
        // Zero asks about the calling thread, so the question has to be put inside the job.
        launch([&policy] { policy.set_value(sched_getscheduler(0)); });
        // Waits for the job, which refers to the promise of this turn of the loop.
        EXPECT_EQ(policy.get_future().get(), SCHED_BATCH) << kind;
    }
    EXPECT_EQ(sched_getscheduler(0), SCHED_OTHER) << "the posting thread keeps its own";
    pool->Dispose();
}

} // namespace
} // namespace Quandrel
