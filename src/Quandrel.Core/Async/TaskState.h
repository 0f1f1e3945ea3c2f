#pragma once

#include "Quandrel.Core/Async/SettleRight.h"
#include "Quandrel.Core/Lifetime/Callback.h"
#include "Quandrel.Core/Lifetime/IScope.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <vector>

namespace Quandrel {

enum class TaskStatus { Running, RanToCompletion, Faulted, Canceled };

namespace Detail {

/// What all tasks share, whatever their result: how it ended and who waits for it. Any thread may use it.
class TaskState : public Settleable {
public:
    using Continuation = Callback<void(TaskState&)>;

    TaskStatus Status() const { return status.load(std::memory_order_acquire); }

    /// Empty unless the task has faulted.
    const std::vector<std::exception_ptr>& Exceptions() const;

    /// Throws what awaiting throws: the first exception, or that of a cancellation.
    void ThrowUnlessSucceeded() const;

    /// Once the scope has ended, the task can no longer end.
    void BindTo(const Ref<IScope>& scope);
    bool IsGateOpen() const;

    /// Wins the right to end the task; the winner stores the result and then calls `End`.
    bool TryClaim() { return !isClaimed.exchange(true); }
    void End(TaskStatus outcome, std::vector<std::exception_ptr> errors = {});

    /// Runs on the main thread: inline when the task ends there, or has ended.
    void OnEnded(Continuation continuation);

    /// The tasks that share this state, of any type. A sealed state's source makes no more of them, so a result that only
    /// one task reaches is that task's to move out.
    void AddHandle() { handles.fetch_add(1, std::memory_order_relaxed); }
    void DropHandle() { handles.fetch_sub(1, std::memory_order_acq_rel); }
    void Seal() { isSealed.store(true, std::memory_order_release); }
    bool IsReachedByOneTaskAlone() const {
        return isSealed.load(std::memory_order_acquire) && handles.load(std::memory_order_acquire) == 1;
    }

private:
    struct Binding {
        Weak<IScope> Scope;
        CompleteToken Membership;
    };

    bool HasWaiters() const override;
    void DropWaiters() override;
    void Continue(Continuation continuation);

    mutable std::mutex mutex;
    std::vector<Continuation> continuations;
    std::vector<std::exception_ptr> exceptions;
    std::vector<Binding> bindings;
    std::atomic<TaskStatus> status = TaskStatus::Running;
    std::atomic<bool> isClaimed = false;
    std::atomic<int> handles = 0;
    std::atomic<bool> isSealed = false;
};

/// A task's share of its state: it counts among the state's tasks for as long as it holds it.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(Ref<TaskState> shared) : state(std::move(shared)) {
        if (state) {
            state->AddHandle();
        }
    }
    TaskHandle(const TaskHandle& other) : TaskHandle(other.state) {}
    TaskHandle(TaskHandle&& other) noexcept = default;
    ~TaskHandle() {
        if (state) {
            state->DropHandle();
        }
    }

    TaskHandle& operator=(TaskHandle other) noexcept {
        std::swap(state, other.state);
        return *this;
    }

    TaskState* operator->() const { return state.operator->(); }
    TaskState& operator*() const { return *state; }
    explicit operator bool() const { return static_cast<bool>(state); }
    bool operator==(const TaskHandle& other) const { return state == other.state; }

    /// The state itself, which keeps it alive without counting as a task.
    const Ref<TaskState>& Shared() const { return state; }

private:
    Ref<TaskState> state;
};

template <class T>
struct TypedTaskState final : TaskState {
    std::optional<T> Value;
};

template <class T>
using TaskStateOf = std::conditional_t<std::is_void_v<T>, TaskState, TypedTaskState<T>>;

} // namespace Detail

} // namespace Quandrel
