#pragma once

#include "Quandrel.Core/Async/Coroutine.h"
#include "Quandrel.Core/Async/SettleRight.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Lifetime/Callback.h"

#include <exception>
#include <optional>
#include <string_view>
#include <vector>

namespace Quandrel {

/// A promise was settled twice.
class PromiseStateException : public QdException {
public:
    explicit PromiseStateException(const std::string& message) : QdException(message) {}
};

enum class PromiseStates { Pending, Fulfilled, Rejected };

namespace Detail {

/// What all promises share, whatever their value: the state, the handlers and the passes that run them.
class PromiseState : public Settleable {
public:
    using Handler = Callback<void(PromiseState&)>;

    explicit PromiseState(bool isTyped) : isTyped(isTyped) {}

    static void SetUnhandledRejectionHook(Callback<void(std::exception_ptr)> hook);

    PromiseStates State() const { return state; }
    const std::exception_ptr& Exception() const { return exception; }

    /// Changes the state without running a pass; throws unless it was pending.
    void MarkFulfilled();
    void MarkRejected(std::exception_ptr cause);

    /// Runs the handlers added since the last pass, then the completion action.
    void RunPass();

    /// Both run a pass at once when the promise is settled.
    void AddHandler(Handler handler);
    void SetCompletionAction(Action action);

private:
    bool HasWaiters() const override { return state == PromiseStates::Pending && (!handlers.empty() || onComplete); }
    void DropWaiters() override;

    void RequirePending(std::string_view verb) const;
    void OnChained();
    void ReportUnhandledRejection() const;

    std::vector<Handler> handlers;
    Action onComplete;
    std::exception_ptr exception;
    PromiseStates state = PromiseStates::Pending;
    bool isTyped;
};

template <class T>
struct TypedPromiseState final : PromiseState {
    TypedPromiseState() : PromiseState(!std::is_void_v<T>) {}

    std::optional<ValueOf<T>> Value;
};

} // namespace Detail

} // namespace Quandrel
