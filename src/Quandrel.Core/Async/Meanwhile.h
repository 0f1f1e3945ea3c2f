#pragma once

#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/Async/WorkResult.h"
#include "Quandrel.Core/Threading/KeptThreads.h"

#include <type_traits>
#include <utility>

namespace Quandrel {

/// Runs work that touches nothing of the main thread's on another thread, so that no frame waits for it; whoever needs
/// the result takes it, waiting only if the work has yet to end. Until it ends, it is outstanding work, so a virtual
/// clock waits for it and a headless run stays the same from one run to the next. The result waits for the work as it
/// goes away.
template <class Work>
WorkResult<std::invoke_result_t<Work&>> RunMeanwhile(Work work) {
    auto [result, ending] = WorkResult<std::invoke_result_t<Work&>>::Pending();
    // The work stays outstanding until the thread lets go of it: after its result is set, what it held is gone and the
    // thread is idle again, so that a clock that waits for no work to be outstanding finds every result ready and the same
    // threads idle from one run to the next.
    KeptThreads::Run([ending = std::move(ending), work = std::move(work), busy = OutstandingWork()]() mutable {
        ending.Run(std::move(work));
    });
    return std::move(result);
}

} // namespace Quandrel
