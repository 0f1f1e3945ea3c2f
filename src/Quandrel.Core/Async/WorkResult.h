#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace Quandrel {

namespace Detail {

/// What work leaves for whoever takes its result. The thread of the work writes the value or the error before it ends the
/// work, under the lock, and touches nothing of it after; so the state, and an error in it, always go on the taker's thread.
template <class T>
class WorkState {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    template <class Work>
    void RunToEnd(Work work) {
        Store(std::move(work));
        End();
    }

    void Abandon() {
        error = std::make_exception_ptr(std::future_error(std::future_errc::broken_promise));
        End();
    }

    /// On the taker's thread: runs deferred work there, else waits for the work to end.
    void Await() {
        if (deferred) {
            Store(std::exchange(deferred, nullptr));
            hasEnded = true;
            return;
        }
        std::unique_lock lock(mutex);
        ended.wait(lock, [this] { return hasEnded.load(); });
    }

    template <class Rep, class Period>
    std::future_status AwaitFor(const std::chrono::duration<Rep, Period>& timeout) {
        if (deferred) {
            return std::future_status::deferred;
        }
        // A look that does not wait takes neither the lock, which the work's thread may hold as it ends, nor a call to
        // the system, in which the thread can sleep even for no time at all. Whoever then frees the state takes the lock
        // first (`Await`), so the work has left it by then.
        if (timeout <= timeout.zero()) {
            return hasEnded.load(std::memory_order_acquire) ? std::future_status::ready : std::future_status::timeout;
        }
        std::unique_lock lock(mutex);
        return ended.wait_for(lock, timeout, [this] { return hasEnded.load(); }) ? std::future_status::ready
                                                                                 : std::future_status::timeout;
    }

    bool IsDeferred() const { return static_cast<bool>(deferred); }

    T Take() {
        if (error) {
            std::rethrow_exception(error);
        }
        if constexpr (!std::is_void_v<T>) {
            return std::move(*value);
        }
    }

    std::move_only_function<T()> deferred;

private:
    template <class Work>
    void Store(Work work) {
        try {
            if constexpr (std::is_void_v<T>) {
                work();
                value.emplace();
            } else {
                value.emplace(work());
            }
        } catch (...) {
            error = std::current_exception();
        }
    }

    void End() {
        // Notified under the lock, so that the taker, once it sees the end, may free the state at once.
        const std::lock_guard lock(mutex);
        hasEnded = true;
        ended.notify_all();
    }

    std::mutex mutex;
    std::condition_variable ended;
    std::atomic<bool> hasEnded = false; ///< Written by the work's thread under the lock.
    std::optional<Value> value;
    std::exception_ptr error;
};

/// The side of the work: ends it once, with its result, or with a broken promise if the work goes without running.
template <class T>
class WorkEnding {
public:
    explicit WorkEnding(WorkState<T>& state) : state(&state) {}
    WorkEnding(WorkEnding&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    WorkEnding& operator=(WorkEnding&&) = delete;
    ~WorkEnding() {
        if (state) {
            state->Abandon();
        }
    }

    /// Runs the work and lets go of it, then ends it.
    template <class Work>
    void Run(Work work) {
        std::exchange(state, nullptr)->RunToEnd(std::move(work));
    }

private:
    WorkState<T>* state;
};

} // namespace Detail

/// The result of work that runs on another thread, taken as from a future: with its value, or with the error the work
/// threw. Going away, or taking the result of other work, waits for work that has begun to end, so that nothing the work
/// writes into can go first. Work that is deferred until its result is taken never runs if it is not.
template <class T>
class WorkResult {
public:
    WorkResult() = default;
    WorkResult(const WorkResult&) = delete;
    WorkResult(WorkResult&&) noexcept = default;
    WorkResult& operator=(const WorkResult&) = delete;
    WorkResult& operator=(WorkResult&& other) noexcept {
        if (this != &other) {
            AwaitBegun();
            state = std::move(other.state);
        }
        return *this;
    }
    ~WorkResult() { AwaitBegun(); }

    /// A result whose work runs on the thread that first waits for it.
    static WorkResult Deferred(std::move_only_function<T()> work) {
        WorkResult result;
        result.state = std::make_unique<Detail::WorkState<T>>();
        result.state->deferred = std::move(work);
        return result;
    }

    /// A result yet to come, and the side that the work ends it by.
    static std::pair<WorkResult, Detail::WorkEnding<T>> Pending() {
        WorkResult result;
        result.state = std::make_unique<Detail::WorkState<T>>();
        Detail::WorkEnding<T> ending(*result.state);
        return {std::move(result), std::move(ending)};
    }

    /// Whether it has a result yet to take.
    bool valid() const noexcept { return state != nullptr; }
    /// The value, or the work's error thrown; waits for the work if need be. Leaves it without a result.
    T get() {
        state->Await();
        const std::unique_ptr<Detail::WorkState<T>> taken = std::move(state);
        return taken->Take();
    }
    void wait() const { state->Await(); }
    template <class Rep, class Period>
    std::future_status wait_for(const std::chrono::duration<Rep, Period>& timeout) const {
        return state->AwaitFor(timeout);
    }

private:
    void AwaitBegun() const {
        if (state && !state->IsDeferred()) {
            state->Await();
        }
    }

    std::unique_ptr<Detail::WorkState<T>> state;
};

} // namespace Quandrel
