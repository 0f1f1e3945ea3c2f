/*
 * Turns a configured outcome into an answer that comes after a yield, or never.
 */
#include "Client.Platforms.Desktop/Answers.h"

namespace Quandrel::Games::Vtx::Desktop {

Task<StandInOutcome> AnswerLater(StandInOutcome outcome) {
    co_await Task<>::Yield();
    if (outcome == StandInOutcome::Silent) {
        // Nothing completes this source, so the caller stays suspended.
        co_await TaskCompletionSource<>();
    }
    co_return outcome;
}

Task<bool> SucceedsLater(StandInOutcome outcome) {
    co_return co_await AnswerLater(outcome) == StandInOutcome::Succeed;
}

} // namespace Quandrel::Games::Vtx::Desktop
