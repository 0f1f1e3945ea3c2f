#pragma once

#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/Threading/WorkerThread.h"

#include <future>
#include <optional>
#include <type_traits>
#include <utility>

namespace Quandrel {

/// Runs work that touches nothing of the main thread's on a thread of its own, so that no frame waits for it; whoever
/// needs the result takes it from the future, waiting only if the work has yet to end. Until it ends, it is outstanding
/// work, so a virtual clock waits for it and a headless run stays the same from one run to the next.
template <class Work>
std::future<std::invoke_result_t<Work&>> RunMeanwhile(Work work) {
    // The task keeps its function until the result is taken, so the outstanding work ends inside it, also with an error.
    return std::async(std::launch::async,
                      [work = std::move(work), busy = std::optional<OutstandingWork>(std::in_place)]() mutable {
                          const std::optional<OutstandingWork> ending = std::exchange(busy, std::nullopt);
                          WorkerThread::KeepOutOfTheMainThreadsWay();
                          return work();
                      });
}

} // namespace Quandrel
