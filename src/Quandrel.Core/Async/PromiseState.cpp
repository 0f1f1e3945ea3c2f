/*
 * Settles a promise once and hands the outcome to what was chained onto it. Marking the state
 * comes first; the pass that follows empties the handler list and ends with the completion action.
 * Chaining onto a settled promise starts a pass inside the chaining call, so passes can nest.
 */
#include "Quandrel.Core/Async/PromiseState.h"

#include "Quandrel.Core/Logging/QdLog.h"

#include <fmt/core.h>

#include <utility>

namespace Quandrel::Detail {

namespace {

Callback<void(std::exception_ptr)> onUnhandledRejection;

} // namespace

void PromiseState::SetUnhandledRejectionHook(Callback<void(std::exception_ptr)> hook) {
    onUnhandledRejection = std::move(hook);
}

void PromiseState::RequirePending(std::string_view verb) const {
    if (state != PromiseStates::Pending) {
        throw PromiseStateException(fmt::format("Promise must be in the Pending state to be {}. This promise is in the {} state.",
                                                verb, state == PromiseStates::Fulfilled ? "Fulfilled" : "Rejected"));
    }
}

void PromiseState::MarkFulfilled() {
    RequirePending("resolved");
    state = PromiseStates::Fulfilled;
}

void PromiseState::MarkRejected(std::exception_ptr cause) {
    RequirePending("rejected");
    // A null cause is replaced, so a rejected promise has an exception for awaiters to rethrow.
    exception = cause ? std::move(cause) : std::make_exception_ptr(QdException("The promise was rejected."));
    state = PromiseStates::Rejected;
}

void PromiseState::RunPass() {
    const Ref<PromiseState> alive = this; // a handler may drop the last handle
    const bool isRejected = state == PromiseStates::Rejected;
    // A completion action does not count as a handler here.
    if (isRejected && !isTyped && handlers.empty()) {
        ReportUnhandledRejection();
    }

    try {
        // The list is emptied before the loop, so a handler that chains onto this promise starts a
        // nested pass with only the new handler. If the second of three throws, the third is
        // dropped unrun.
        for (const Handler& handler : std::exchange(handlers, {})) {
            handler(*this);
        }
    } catch (...) {
        QdLog::Error(isRejected ? "Error in PromiseT.OnRejected." : "Error in PromiseT.OnFulfilled.", std::current_exception());
    }

    try {
        onComplete();
    } catch (...) {
        QdLog::Error("Error in PromiseT.OnComplete.", std::current_exception());
    }
}

void PromiseState::ReportUnhandledRejection() const {
    try {
        onUnhandledRejection(exception);
    } catch (...) {
        QdLog::Error("Error in Promise.OnUnhandledRejection handler.", std::current_exception());
    }
}

void PromiseState::AddHandler(Handler handler) {
    handlers.push_back(std::move(handler));
    OnChained();
}

void PromiseState::SetCompletionAction(Action action) {
    onComplete = std::move(action);
    OnChained();
}

void PromiseState::OnChained() {
    if (state != PromiseStates::Pending) {
        RunPass();
    } else if (IsOrphaned()) {
        DropWaitersAtEndOfFrame();
    }
}

void PromiseState::DropWaiters() {
    // The member is already empty when the handlers' captures are destroyed.
    std::exchange(handlers, {});
    onComplete = nullptr;
}

} // namespace Quandrel::Detail
