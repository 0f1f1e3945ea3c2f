#pragma once

#include "Quandrel.Core/Lifetime/Callback.h"
#include "Quandrel.Core/Lifetime/CompleteToken.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <stdexcept>
#include <string>

namespace Quandrel {

/// Awaiting a cancelled task throws this, and a task's coroutine that it escapes from ends cancelled.
class OperationCanceledException : public std::runtime_error {
public:
    explicit OperationCanceledException(const std::string& message = "The operation was canceled.") : runtime_error(message) {}
};

namespace Detail {
class CancellationState;
} // namespace Detail

/// Tells an operation that its result is no longer wanted. A default-constructed token is never cancelled.
class CancellationToken {
public:
    bool IsCancellationRequested() const;
    void ThrowIfCancellationRequested() const;

    /// Runs the action on the cancelling thread, or at once when that has happened. The returned token unregisters it.
    CompleteToken Register(Action action) const;

private:
    friend class CancellationTokenSource;

    Ref<Detail::CancellationState> state;
};

/// Hands out tokens and cancels them; copies share one state. Any thread may use it.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    /// Cancels itself after the delay.
    explicit CancellationTokenSource(TimeSpan delay);

    CancellationToken Token() const { return token; }
    bool IsCancellationRequested() const { return token.IsCancellationRequested(); }

    /// Runs the registered actions, newest first; their errors are thrown together afterwards.
    void Cancel() const;
    void CancelAfter(TimeSpan delay) const;

    /// Cancels and swallows the errors.
    void TryCancel() const noexcept;

    /// Withdraws a delayed cancellation.
    void Dispose() const;

private:
    CancellationToken token;
};

} // namespace Quandrel
