/*
 * Implements the untyped task operations by pairing a completion source, which ends a newly made
 * task, with a continuation that `OnEnded` puts on the state of an existing one. Continuations run
 * on the main thread and possibly before `OnEnded` returns, so whatever they touch must be ready
 * before they are added. Where several events may end the same task, they use the `TrySet`
 * methods: the first wins and the rest change nothing.
 */
#include "Quandrel.Core/Async/Task.h"

#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <algorithm>

namespace Quandrel {

namespace {

// The source may already have been cancelled by a token, so a late outcome must be refused quietly
// rather than throw. The default case stands for success, so call this only with a state that has
// ended.
void EndLike(const TaskCompletionSource<>& source, const Detail::TaskState& ended) {
    switch (ended.Status()) {
    case TaskStatus::Faulted: source.TrySetException(ended.Exceptions()); break;
    case TaskStatus::Canceled: source.TrySetCanceled(); break;
    default: source.TrySetResult(); break;
    }
}

/// Counts the ends of the tasks of one `WhenAll`.
struct Tally final : Object {
    // Needs no lock, because continuations run on the main thread alone. Errors are kept by the
    // task's place in the list, so their final order does not depend on which task ended first.
    void Count(std::size_t index, const Detail::TaskState& ended) {
        Errors[index] = ended.Exceptions();
        WasCancelled |= ended.Status() == TaskStatus::Canceled;
        if (--Remaining == 0) {
            Finish();
        }
    }

    void Finish() const {
        std::vector<std::exception_ptr> all;
        for (const auto& errors : Errors) {
            all.insert(all.end(), errors.begin(), errors.end());
        }

        // Errors outrank a cancellation: if one task ends with two errors, one is cancelled and
        // one ends with a single error, the result is faulted with three errors.
        if (!all.empty()) {
            Source.SetException(all);
        } else if (WasCancelled) {
            Source.SetCanceled();
        } else {
            Source.SetResult();
        }
    }

    TaskCompletionSource<> Source;
    std::vector<std::vector<std::exception_ptr>> Errors;
    std::size_t Remaining = 0;
    bool WasCancelled = false;
};

} // namespace

Task<> Task<>::Ended(TaskStatus outcome, std::vector<std::exception_ptr> errors) {
    const auto state = Make<Detail::TaskState>();
    state->End(outcome, std::move(errors));
    return Task(state);
}

Task<> Task<>::CompletedTask() {
    return Ended(TaskStatus::RanToCompletion, {});
}

Task<> Task<>::Delay(TimeSpan delay, const CancellationToken& token) {
    // Tested before the delay, so a cancelled token wins even when the delay is zero.
    if (token.IsCancellationRequested()) {
        return FromCanceled();
    }
    if (delay <= TimeSpan()) {
        return CompletedTask();
    }

    const TaskCompletionSource<> source;
    const CompleteToken timer = MainThread::PostAfter(delay, [source] { source.SetResult(); });

    const Task wait = source.Task().WaitAsync(token);
    // Runs however the wait ended, so the timer's token is also completed when a cancellation
    // comes before the delay is over.
    wait.state->OnEnded([timer] { timer.Complete(); });
    return wait;
}

Task<> Task<>::Yield() {
    const TaskCompletionSource<> source;
    MainThread::Post([source] { source.SetResult(); });
    return source.Task();
}

Task<> Task<>::WhenAll(std::vector<Task> tasks) {
    // With no tasks nothing would ever call `Count`, and the returned task would stay pending.
    if (tasks.empty()) {
        return CompletedTask();
    }

    const auto tally = Make<Tally>();
    tally->Errors.resize(tasks.size());
    // Must hold the full number before the loop, since a task that has ended may be counted inside
    // `OnEnded`. Three ended tasks take it from 3 to 0 and finish on the last turn; raising it by
    // one per turn would finish on the first.
    tally->Remaining = tasks.size();
    for (std::size_t index = 0; index < tasks.size(); ++index) {
        tasks[index].state->OnEnded(Bind(tally, &Tally::Count, index));
    }
    return tally->Source.Task();
}

Task<Task<>> Task<>::WhenAny(const std::vector<Task>& tasks) {
    if (tasks.empty()) {
        throw std::invalid_argument("WhenAny needs at least one task.");
    }

    const TaskCompletionSource<Task> first;
    // On the main thread, tasks that have already ended are taken in list order, so the earliest
    // of them in the list wins.
    for (const Task& task : tasks) {
        // Holds the task from now, so that its result is never moved out from under it.
        task.state->OnEnded([first, task](const Detail::TaskState&) { first.TrySetResult(task); });
    }
    return first.Task();
}

std::exception_ptr Task<>::Exception() const {
    return IsFaulted() ? std::make_exception_ptr(AggregateException(state->Exceptions())) : nullptr;
}

std::exception_ptr Task<>::InnerException() const {
    return IsFaulted() ? state->Exceptions().at(0) : nullptr;
}

Task<> Task<>::ContinueOnCallingThread(Callback<void(const Task&)> action) const {
    const TaskCompletionSource<> source;
    const auto run = [source, action = std::move(action)](const Task& ended) {
        try {
            action(ended);
        } catch (...) {
            source.SetException(std::current_exception());
        }
        // After a throw the source has already faulted and this is refused; otherwise it ends the
        // returned task.
        source.TrySetResult();
    };

    // Holds the task from now, so that its result is never moved out from under the action.
    state->OnEnded([run, task = *this](const Detail::TaskState&) { MainThread::Post([run, task] { run(task); }); });
    return source.Task();
}

void Task<>::ContinueWith(Action onResolved, Callback<void(std::exception_ptr)> onError) const {
    ContinueOnCallingThread([onResolved = std::move(onResolved), onError = std::move(onError)](const Task& ended) {
        if (!ended.IsFaulted()) {
            onResolved();
        } else if (onError) {
            onError(ended.Exception());
        } else {
            QdLog::Error("Error in Task continuation.", ended.Exception());
        }
    });
}

void Task<>::SurfaceErrors() const {
    ContinueOnCallingThread([](const Task& ended) {
        if (ended.IsFaulted()) {
            QdLog::Error("Surfacing error from Task.", ended.Exception());
        }
    });
}

Task<> Task<>::WaitAsync(const CancellationToken& token) const {
    // An ended task is returned as it is, even if the token has already been cancelled.
    if (IsCompleted()) {
        return *this;
    }

    const TaskCompletionSource<> source;
    const CompleteToken registration = token.Register([source] { source.TrySetCanceled(); });
    // When the token comes first, this continuation still stays on the task until that ends;
    // `EndLike` then has no effect.
    state->OnEnded([source, registration](Detail::TaskState& ended) {
        registration.Complete();
        EndLike(source, ended);
    });
    return source.Task();
}

Task<> Task<>::WaitAsync(TimeSpan timeout) const {
    const CancellationTokenSource deadline(timeout);
    const Task wait = WaitAsync(deadline.Token());
    // A time-out appears as a cancellation, because the deadline acts through its token. The
    // continuation holds a copy of the deadline until the wait ends.
    wait.state->OnEnded([deadline] { deadline.Dispose(); });
    return wait;
}

} // namespace Quandrel
