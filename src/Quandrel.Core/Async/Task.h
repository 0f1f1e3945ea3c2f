#pragma once

#include "Quandrel.Core/Async/Cancellation.h"
#include "Quandrel.Core/Async/Coroutine.h"
#include "Quandrel.Core/Async/TaskState.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Quandrel {

template <class T = void>
class Task;

template <class T = void>
class QdTaskCompletionSource;

template <class T = void>
using TaskCompletionSource = QdTaskCompletionSource<T>;

namespace Detail {

template <class T>
class TaskAwaiter {
public:
    explicit TaskAwaiter(TaskHandle state) : state(std::move(state)) {}

    bool await_ready() const { return state->Status() != TaskStatus::Running; }

    void await_suspend(std::coroutine_handle<> coroutine) const {
        // The frame, and this awaiter in it, may be gone before the call returns.
        Ref(state.Shared())->OnEnded(Resumption(coroutine));
    }

    /// Moves the result out when no other task can reach it, as when a coroutine's own task is awaited; else copies it.
    T await_resume() const {
        state->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) {
            std::optional<T>& value = static_cast<TypedTaskState<T>&>(*state).Value;
            if (state->IsReachedByOneTaskAlone()) {
                return std::move(*value);
            }
            return *value;
        }
    }

private:
    TaskHandle state;
};

} // namespace Detail

/// An operation that is already running and ends with a result, an error or a cancellation. `co_await` resumes on the main
/// thread, inline when the task ends there. Discarding it cancels nothing. A default-constructed one is null.
template <>
class Task<void> {
public:
    Task() = default;
    Task(std::nullptr_t) {}

    static Task CompletedTask();
    static Task FromException(const auto& exception) { return Ended(TaskStatus::Faulted, {ToExceptionPtr(exception)}); }
    static Task FromCanceled() { return Ended(TaskStatus::Canceled, {}); }

    /// Ends in the first main-thread pass after the delay, or cancelled with the token.
    static Task Delay(TimeSpan delay, const CancellationToken& token = {});

    /// Ends in the next main-thread pass.
    static Task Yield();

    /// Ends when all have: faulted with all of their errors, else cancelled when one was.
    static Task WhenAll(std::vector<Task> tasks);
    static Task WhenAll(const std::derived_from<Task> auto&... tasks) { return WhenAll(std::vector<Task>{tasks...}); }

    /// Gives the first of the tasks to end, however it ended.
    static Task<Task> WhenAny(const std::vector<Task>& tasks);

    explicit operator bool() const { return static_cast<bool>(state); }
    bool operator==(const Task&) const = default;

    TaskStatus Status() const { return state->Status(); }
    bool IsCompleted() const { return Status() != TaskStatus::Running; }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    /// The errors of a faulted task as one `AggregateException`; else null.
    std::exception_ptr Exception() const;

    /// The error that awaiting a faulted task throws; else null.
    std::exception_ptr InnerException() const;

    /// Throws like `co_await`; also when the task is still running, for nothing ever blocks.
    void Result() const { state->ThrowUnlessSucceeded(); }

    /// Runs the action in the main-thread pass after this task has ended, in whichever way.
    Task ContinueOnCallingThread(Callback<void(const Task&)> action) const;

    /// Like `ContinueOnCallingThread`. A cancelled task counts as resolved; without `onError` an error is logged.
    void ContinueWith(Action onResolved, Callback<void(std::exception_ptr)> onError = nullptr) const;

    /// For a task that nobody awaits: logs its error, should it fault.
    void SurfaceErrors() const;

    /// Marks a task that is started and deliberately not awaited.
    void DiscardOutcome() const {}

    /// Ends like this task, or cancelled when the token or the time-out comes first. This task runs on either way.
    Task WaitAsync(const CancellationToken& token) const;
    Task WaitAsync(TimeSpan timeout) const;

    Detail::TaskAwaiter<void> operator co_await() const { return Detail::TaskAwaiter<void>(state); }

protected:
    template <class>
    friend class QdTaskCompletionSource;

    explicit Task(Ref<Detail::TaskState> state) : state(std::move(state)) {}

    Detail::TaskHandle state;

private:
    static Task Ended(TaskStatus outcome, std::vector<std::exception_ptr> errors);
};

/// A task with a result. It converts to the plain `Task<>`.
template <class T>
class Task : public Task<void> {
public:
    Task() = default;
    Task(std::nullptr_t) {}

    static Task FromResult(T result) {
        const TaskCompletionSource<T> source;
        source.SetResult(std::move(result));
        return source.SoleTask();
    }

    static Task FromException(const auto& exception) {
        const TaskCompletionSource<T> source;
        source.SetException(exception);
        return source.Task();
    }

    static Task FromCanceled() {
        const TaskCompletionSource<T> source;
        source.SetCanceled();
        return source.Task();
    }

    /// Throws like `co_await`. The result stays the task's: a handler that only reads it copies nothing.
    const T& Result() const& {
        state->ThrowUnlessSucceeded();
        return *static_cast<Detail::TypedTaskState<T>&>(*state).Value;
    }

    /// A task about to go moves its result out when no other task can reach it.
    T Result() && { return Detail::TaskAwaiter<T>(std::move(state)).await_resume(); }

    Task<> ContinueOnCallingThread(Callback<void(const Task&)> action) const {
        return Task<>::ContinueOnCallingThread([action = std::move(action)](const Task<>& ended) { action(Task(ended)); });
    }

    /// A cancelled task has no result, so neither callback runs.
    void ContinueWith(Callback<void(const T&)> onResolved, Callback<void(std::exception_ptr)> onError = nullptr) const {
        ContinueOnCallingThread([onResolved = std::move(onResolved)](const Task& ended) {
            if (ended.IsCompletedSuccessfully()) {
                onResolved(ended.Result());
            }
        });
        Task<>::ContinueWith(nullptr, std::move(onError));
    }

    /// Ends when this task does, inline like `co_await`: with what `convert` makes of the result, or faulted with what it
    /// throws; a fault or a cancellation is passed on as it is, where a coroutine that awaited this task would throw it and
    /// catch it again.
    template <class U>
    Quandrel::Task<U> Transform(Callback<U(const T&)> convert) const {
        const TaskCompletionSource<U> source;
        state->OnEnded([source, convert = std::move(convert), task = *this](const Detail::TaskState& ended) {
            if (ended.Status() == TaskStatus::Faulted) {
                source.TrySetException(ended.Exceptions());
            } else if (ended.Status() == TaskStatus::Canceled) {
                source.TrySetCanceled();
            } else {
                try {
                    source.TrySetResult(convert(task.Result()));
                } catch (...) {
                    source.TrySetException(std::current_exception());
                }
            }
        });
        return source.SoleTask();
    }

    Task WaitAsync(const CancellationToken& token) const& { return ResultAfter(*this, Task<>::WaitAsync(token)); }
    Task WaitAsync(TimeSpan timeout) const& { return ResultAfter(*this, Task<>::WaitAsync(timeout)); }

    /// A task about to go hands itself on, so that the result may be moved rather than copied.
    Task WaitAsync(const CancellationToken& token) && {
        Task<> wait = Task<>::WaitAsync(token);
        return ResultAfter(std::move(*this), std::move(wait));
    }
    Task WaitAsync(TimeSpan timeout) && {
        Task<> wait = Task<>::WaitAsync(timeout);
        return ResultAfter(std::move(*this), std::move(wait));
    }

    Detail::TaskAwaiter<T> operator co_await() const& { return Detail::TaskAwaiter<T>(state); }
    Detail::TaskAwaiter<T> operator co_await() && { return Detail::TaskAwaiter<T>(std::move(state)); }

private:
    friend QdTaskCompletionSource<T>;

    explicit Task(Ref<Detail::TaskState> state) : Task<void>(std::move(state)) {}
    explicit Task(const Task<>& untyped) : Task<void>(untyped) {}

    static Task ResultAfter(Task task, Task<> wait) {
        co_await wait;
        co_return std::move(task).Result();
    }
};

/// The right to end a task, from any thread; copies share it. When the last copy goes first, or one of the scopes it is bound to
/// ends, the task never ends and whoever awaits it is dropped. `Set` throws when the task has ended; `TrySet` answers false.
template <class T>
class QdTaskCompletionSource {
public:
    using Value = Detail::ValueOf<T>;

    QdTaskCompletionSource() : right(state) {}
    explicit QdTaskCompletionSource(const Ref<IScope>& scope) : QdTaskCompletionSource() { state->BindTo(scope); }

    explicit QdTaskCompletionSource(const std::vector<Ref<IScope>>& scopes) : QdTaskCompletionSource() {
        for (const Ref<IScope>& scope : scopes) {
            state->BindTo(scope);
        }
    }

    Quandrel::Task<T> Task() const { return Quandrel::Task<T>(Ref<Detail::TaskState>(state)); }

    /// The one task that this source will ever give, for a source that makes no other: its result then goes to whoever
    /// holds that task alone, moved rather than copied.
    Quandrel::Task<T> SoleTask() const {
        state->Seal();
        return Task();
    }
    operator Quandrel::Task<T>() const { return Task(); }

    bool IsCompleted() const { return state->Status() != TaskStatus::Running; }

    bool TrySetResult([[maybe_unused]] Value result = {}) const {
        if (!TryClaim()) {
            return false;
        }
        if constexpr (!std::is_void_v<T>) {
            state->Value.emplace(std::move(result));
        }
        state->End(TaskStatus::RanToCompletion);
        return true;
    }

    /// Takes an exception, an `exception_ptr` or a vector of them.
    bool TrySetException(const auto& exception) const { return TryEnd(TaskStatus::Faulted, AsList(exception)); }
    bool TrySetCanceled() const { return TryEnd(TaskStatus::Canceled, {}); }

    void SetResult(Value result = {}) const { RequireSet(TrySetResult(std::move(result))); }
    void SetException(const auto& exception) const { RequireSet(TrySetException(exception)); }
    void SetCanceled() const { RequireSet(TrySetCanceled()); }

    /// Completes successfully if the other task has ended, in whichever way.
    template <std::derived_from<Quandrel::Task<>> Other>
        requires std::is_void_v<T>
    void SetResult(const Other& other) const {
        if (other.IsCompleted()) {
            SetResult();
        }
    }

    /// A frame that waits for a task and holds the right to end it could never be abandoned.
    /// Await a local with `co_await std::move(source)`, a field with `co_await source.Task()`.
    void operator co_await() const& = delete;

    Detail::TaskAwaiter<T> operator co_await() && {
        const Detail::SettleRight givenUp = std::move(right);
        return Detail::TaskAwaiter<T>(Detail::TaskHandle(state));
    }

private:
    static std::vector<std::exception_ptr> AsList(const std::vector<std::exception_ptr>& exceptions) { return exceptions; }
    static std::vector<std::exception_ptr> AsList(const auto& exception) { return {ToExceptionPtr(exception)}; }

    bool TryClaim() const { return state->IsGateOpen() && state->TryClaim(); }

    bool TryEnd(TaskStatus outcome, std::vector<std::exception_ptr> errors) const {
        if (!TryClaim()) {
            return false;
        }
        state->End(outcome, std::move(errors));
        return true;
    }

    void RequireSet(bool wasSet) const {
        if (!wasSet && state->IsGateOpen()) {
            throw std::logic_error("An attempt was made to transition a task to a final state when it had already completed.");
        }
    }

    Ref<Detail::TaskStateOf<T>> state = Make<Detail::TaskStateOf<T>>();
    Detail::SettleRight right;
};

template <class T>
bool IsNullOrCompleted(const std::optional<QdTaskCompletionSource<T>>& source) {
    return !source || source->IsCompleted();
}

namespace Detail {

/// How a coroutine ends the task that it returned.
template <class T>
struct TaskSource {
    Task<T> Outcome() const { return Target.SoleTask(); }
    void Succeed(ValueOf<T> value = {}) { Value.emplace(std::move(value)); }
    void Fail(std::exception_ptr exception) { Exception = std::move(exception); }

    void Announce() {
        if (!Exception) {
            Target.SetResult(std::move(*Value));
        } else if (ExceptionAs<OperationCanceledException>(Exception) != nullptr) {
            Target.SetCanceled();
        } else {
            Target.SetException(Exception);
        }
    }

    TaskCompletionSource<T> Target;
    std::optional<ValueOf<T>> Value;
    std::exception_ptr Exception;
};

} // namespace Detail

} // namespace Quandrel

template <class T, class... Parameters>
struct std::coroutine_traits<Quandrel::Task<T>, Parameters...> {
    static_assert(Quandrel::Detail::TakesParametersByValue<Parameters...>,
                  "A coroutine outlives its caller: take parameters by value.");

    using promise_type = Quandrel::Detail::Coroutine<Quandrel::Detail::TaskSource<T>, T>;
};
