#include "Quandrel.Core/Async/Cancellation.h"

#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/Async/RunningTime.h"
#include "Quandrel.Core/Errors/Exceptions.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace Quandrel {

class Detail::CancellationState final : public Object {
public:
    bool IsCancelled() const { return isCancelled; }

    CompleteToken Register(Action action) {
        std::unique_lock lock(mutex);
        if (isCancelled) {
            lock.unlock();
            action();
            return CompleteToken::Null;
        }

        const std::uint64_t id = nextId++;
        actions.emplace(id, std::move(action));
        return CompleteToken::Leaving<&CancellationState::Take>(*this, *this, id);
    }

    void Cancel() {
        std::unique_lock lock(mutex);
        isCancelled = true;
        const auto registered = std::exchange(actions, {});
        lock.unlock();
        SetTimer(CompleteToken::Null);

        std::vector<std::exception_ptr> errors;
        for (const auto& [id, action] : registered) {
            try {
                action();
            } catch (...) {
                errors.push_back(std::current_exception());
            }
        }
        if (!errors.empty()) {
            throw AggregateException(std::move(errors));
        }
    }

    /// Cancels at that running time. A timer that falls due while the app is away is set again for the time still to run.
    void CancelAt(TimeSpan due) {
        SetTimer(MainThread::PostAfter(due - RunningTime::Now(), Bind(this, &CancellationState::OnTimer, due)));
    }

    void SetTimer(CompleteToken replacement) {
        std::unique_lock lock(mutex);
        const CompleteToken replaced = std::exchange(timer, std::move(replacement));
        lock.unlock();
        replaced.Complete();
    }

private:
    void OnTimer(TimeSpan due) {
        if (RunningTime::Now() < due) {
            CancelAt(due);
        } else {
            Cancel();
        }
    }

    Action Take(std::uint64_t id) {
        const std::lock_guard lock(mutex);
        auto entry = actions.extract(id);
        return entry ? std::move(entry.mapped()) : nullptr;
    }

    std::mutex mutex;
    std::map<std::uint64_t, Action, std::greater<>> actions;
    std::uint64_t nextId = 0;
    CompleteToken timer;
    std::atomic<bool> isCancelled = false;
};

bool CancellationToken::IsCancellationRequested() const {
    return state && state->IsCancelled();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceledException();
    }
}

CompleteToken CancellationToken::Register(Action action) const {
    return state ? state->Register(std::move(action)) : CompleteToken::Null;
}

CancellationTokenSource::CancellationTokenSource() {
    token.state = Make<Detail::CancellationState>();
}

CancellationTokenSource::CancellationTokenSource(TimeSpan delay) : CancellationTokenSource() {
    CancelAfter(delay);
}

void CancellationTokenSource::Cancel() const {
    Ref(token.state)->Cancel(); // an action may replace this very source
}

void CancellationTokenSource::CancelAfter(TimeSpan delay) const {
    // A deadline limits how long something takes, and nothing that needs the main thread moves while the app is away.
    token.state->CancelAt(RunningTime::Now() + delay);
}

void CancellationTokenSource::TryCancel() const noexcept {
    try {
        Cancel();
    } catch (...) { // NOLINT(bugprone-empty-catch)
        // The caller wants the cancellation, not the errors of those who heard of it.
    }
}

void CancellationTokenSource::Dispose() const {
    token.state->SetTimer(CompleteToken::Null);
}

} // namespace Quandrel
