#pragma once

#include "Quandrel.Core/Async/Cancellation.h"
#include "Quandrel.Core/Async/Task.h"

#include <utility>

namespace Quandrel {

/// Lets operations that take frames run one at a time, in the order that they asked. For the main thread.
class Turns {
public:
    /// One operation's place in the line, from `Take`. However the operation ends, also when its coroutine is abandoned,
    /// the end of its turn lets the next one begin.
    class Turn {
    public:
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        ~Turn() { ended.TrySetResult(); }

        /// Ends at once when every earlier turn has ended, else in the pass after the last of them. Cancelled with the
        /// token, which keeps the later turns waiting for the earlier ones all the same.
        Task<> Begin(CancellationToken token) const {
            return earlier.IsCompleted() ? Task<>::CompletedTask() : AfterEarlier(earlier, std::move(token));
        }

    private:
        friend Turns;

        Turn(Task<> earlier, TaskCompletionSource<> ended) : earlier(std::move(earlier)), ended(std::move(ended)) {}

        static Task<> AfterEarlier(Task<> earlier, CancellationToken token) {
            co_await earlier.WaitAsync(token);
            // The earlier turn ends as its operation is taken down, so this one starts in a pass of its own.
            co_await Task<>::Yield();
            token.ThrowIfCancellationRequested();
        }

        Task<> earlier;
        TaskCompletionSource<> ended;
    };

    /// Joins the end of the line.
    Turn Take() {
        const TaskCompletionSource<> ended;
        // Only ever ends well: the first is done, and each other ends when the turn before it and its own have.
        Task<> earlier = std::exchange(last, Task<>::WhenAll(last, ended.Task()));
        return {std::move(earlier), ended};
    }

private:
    Task<> last = Task<>::CompletedTask();
};

} // namespace Quandrel
