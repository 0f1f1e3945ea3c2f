/*
 * Keeps the outcome of a task and the continuations that wait for it, and hands each continuation
 * to the main thread once the task ends. A winner of `TryClaim` calls `End`, which publishes the
 * outcome and empties the waiting list, while `OnEnded` either joins that list or runs at once.
 * States with waiters are also listed in a process-wide registry, through which `AbandonAll` can
 * drop them. A state's mutex may be held while the registry's is taken, never the reverse.
 */
#include "Quandrel.Core/Async/TaskState.h"

#include "Quandrel.Core/Async/AwaitedTasks.h"
#include "Quandrel.Core/Async/Cancellation.h"
#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace Quandrel::Detail {

namespace {

/// How to drop the waiters of each task that has some.
struct Awaited {
    std::mutex Mutex;
    std::unordered_map<const TaskState*, Action> Droppers;
};

/// Never destroyed, so that a late thread can still end a task.
Awaited& TheAwaited() {
    static auto* const awaited = new Awaited;
    return *awaited;
}

// A task has one entry however many waiters it gathers, since its dropper clears them all.
void NoteAwaited(const TaskState* task, Action dropWaiters) {
    const std::lock_guard lock(TheAwaited().Mutex);
    TheAwaited().Droppers.insert_or_assign(task, std::move(dropWaiters));
}

void ForgetAwaited(const TaskState* task) {
    const std::lock_guard lock(TheAwaited().Mutex);
    TheAwaited().Droppers.erase(task);
}

} // namespace

void AwaitedTasks::AbandonAll() {
    std::unique_lock lock(TheAwaited().Mutex);
    const auto droppers = std::exchange(TheAwaited().Droppers, {});
    // Each dropper calls `ForgetAwaited`, which takes this same mutex, so running them under the
    // lock would deadlock.
    lock.unlock();

    for (const auto& [task, dropWaiters] : droppers) {
        dropWaiters();
    }
}

const std::vector<std::exception_ptr>& TaskState::Exceptions() const {
    static const std::vector<std::exception_ptr> none;
    return Status() == TaskStatus::Faulted ? exceptions : none;
}

void TaskState::ThrowUnlessSucceeded() const {
    switch (Status()) {
    case TaskStatus::RanToCompletion: return;
    case TaskStatus::Faulted: std::rethrow_exception(exceptions.at(0));
    case TaskStatus::Canceled: throw OperationCanceledException("A task was canceled.");
    case TaskStatus::Running: throw std::logic_error("The task has not ended yet.");
    }
}

void TaskState::BindTo(const Ref<IScope>& scope) {
    if (!scope) {
        return;
    }

    CompleteToken membership;
    if (!scope->IsDisposed()) {
        // A scope that has already ended is not joined, but its binding is still recorded below,
        // which keeps the gate closed.
        membership = scope->Join(Action(this, &TaskState::DropWaitersAtEndOfFrame));
    }
    bindings.push_back({scope, std::move(membership)});
}

// One ended or destroyed scope closes the gate, even if others are alive. With no bindings it is
// open.
bool TaskState::IsGateOpen() const {
    return std::ranges::all_of(bindings, [](const Binding& binding) {
        const Ref<IScope> scope = binding.Scope.Lock();
        return scope && !scope->IsDisposed();
    });
}

void TaskState::End(TaskStatus outcome, std::vector<std::exception_ptr> errors) {
    const Ref<TaskState> alive = this; // a continuation may drop the last handle

    std::unique_lock lock(mutex);
    exceptions = std::move(errors);
    // Stored after the exceptions, because readers look at the status without the lock and may
    // then read the errors at once.
    status.store(outcome, std::memory_order_release);
    // `OnEnded` checks the status under the same mutex, so a continuation is either in this list
    // or sees the task as ended; none is missed or run twice.
    std::vector<Continuation> waiting = std::exchange(continuations, {});
    ForgetAwaited(this);
    lock.unlock();

    for (const Binding& binding : bindings) {
        Continue([membership = binding.Membership] { membership.Complete(); });
    }
    for (Continuation& continuation : waiting) {
        Continue(std::move(continuation));
    }
}

void TaskState::OnEnded(Continuation continuation) {
    std::unique_lock lock(mutex);
    if (Status() != TaskStatus::Running) {
        lock.unlock();
        Continue(std::move(continuation));
        return;
    }

    continuations.push_back(std::move(continuation));
    NoteAwaited(this, {this, &TaskState::DropWaiters});
    lock.unlock();

    // Such a task can no longer end. The last right may have gone while nobody waited, when
    // nothing was dropped, so a waiter that comes later has to be dropped from here.
    if (IsOrphaned() || !IsGateOpen()) {
        DropWaitersAtEndOfFrame();
    }
}

void TaskState::Continue(Continuation continuation) {
    if (!MainThread::IsCurrent()) {
        MainThread::Post([state = Ref(this), continuation = std::move(continuation)] { continuation(*state); });
        return;
    }

    // An exception stops here, so that one failing continuation does not keep `End` from running
    // the others.
    try {
        continuation(*this);
    } catch (...) {
        QdLog::Error("Error in Task continuation.", std::current_exception());
    }
}

bool TaskState::HasWaiters() const {
    const std::lock_guard lock(mutex);
    return !continuations.empty();
}

void TaskState::DropWaiters() {
    std::unique_lock lock(mutex);
    const std::vector<Continuation> dropped = std::exchange(continuations, {});
    ForgetAwaited(this);
    // `dropped` is declared after `lock` and so dies before it. Without this line the
    // continuations would be freed under the mutex, and a destructor that reaches this state again
    // could deadlock.
    lock.unlock(); // they are freed outside the lock
}

} // namespace Quandrel::Detail
