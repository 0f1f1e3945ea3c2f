#pragma once

#include "Quandrel.Core/Async/Meanwhile.h"

#include <utility>

namespace Quandrel {

/// Runs pieces of work meanwhile, as `RunMeanwhile` does, but one after another in the order they were given: each waits,
/// on its kept thread, for the one before it to end, so the thread that gives them never waits. Going away waits for the
/// last piece, and by it for every one. A piece must not throw.
class MeanwhileInOrder {
public:
    template <class Work>
    void Run(Work work) {
        // Taken out first, so that giving `latest` the next piece does not wait here for the one before.
        WorkResult<void> previous = std::move(latest);
        latest = RunMeanwhile([previous = std::move(previous), work = std::move(work)]() mutable {
            previous = {};
            work();
        });
    }

private:
    WorkResult<void> latest;
};

} // namespace Quandrel
