#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/Async/Meanwhile.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <thread>

namespace Quandrel {
namespace {

/// The processor time that the calling thread has spent so far.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// What a frame pays to hand a piece of work to another thread, as a texture does for each picture it decodes: only the
/// calling thread's processor time of the call, with the work before it ended, as between two frames.
void HandWorkToAnotherThread(benchmark::State& state) {
    for (auto _ : state) {
        const double begun = ThreadSeconds();
        auto result = RunMeanwhile([] {});
        state.SetIterationTime(ThreadSeconds() - begun);
        result.wait();
        while (OutstandingWork::Any()) {
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
    }
}
BENCHMARK(HandWorkToAnotherThread)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Quandrel
