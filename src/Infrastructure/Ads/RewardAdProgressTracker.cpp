/*
 * Runs a small state machine for one showing and settles its task once. A signal is looked up in a
 * table under the current state; a match changes the state, and entering an end state completes or
 * fails the task. A close without a reward starts a timer that gives the reward the grace time to
 * arrive.
 */
#include "Infrastructure/Ads/RewardAdProgressTracker.h"

#include "Application/Services/Ads/Ads.h"
#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/Text/Enum.h"
#include "Quandrel.Core/Text/Format.h"

#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure {

namespace {

using Signal = RewardAdProgressTracker::Signal;
using State = RewardAdProgressTracker::State;

struct Transition {
    State From;
    Signal On;
    State To;
};

// The three end states have no rows, so nothing leaves them. Opened, closed, rewarded gives
// Initial, Showing, ClosedButNotRewarded, AdWatchedToCompletion; with the last two signals swapped
// it passes through RewardedButNotClosed to the same end.
constexpr Transition Transitions[] = {
    {State::Initial, Signal::AdOpened, State::Showing},
    {State::Initial, Signal::AdDisplayFailed, State::FailedToShow},
    {State::Showing, Signal::AdRewarded, State::RewardedButNotClosed},
    {State::Showing, Signal::AdClosed, State::ClosedButNotRewarded},
    {State::Showing, Signal::AdRewardFailed, State::UserCancelledRewardAd},
    {State::ClosedButNotRewarded, Signal::AdRewarded, State::AdWatchedToCompletion},
    {State::ClosedButNotRewarded, Signal::AdRewardFailed, State::UserCancelledRewardAd},
    {State::RewardedButNotClosed, Signal::AdClosed, State::AdWatchedToCompletion},
};

} // namespace

RewardAdProgressTracker::RewardAdProgressTracker(Ref<IQdLogger> logger, TimeSpan lateRewardGraceTime)
    : logger(std::move(logger)), lateRewardGraceTime(lateRewardGraceTime) {}

void RewardAdProgressTracker::Receive(Signal signal) {
    for (const Transition& transition : Transitions) {
        if (transition.From == state && transition.On == signal) {
            TransitionTo(transition.To);
            return;
        }
    }

    // A signal other than AdOpened or AdDisplayFailed fails the showing here, though the state
    // stays Initial. In later states an unmatched signal, such as a second AdClosed, is merely
    // logged.
    if (state == State::Initial) {
        Fail("UnexpectedFatalEvent",
             ToExceptionPtr(QdInvalidOperationException("Unexpected event received: " + EnumName(signal))));
    } else {
        logger->Debug(Format("{0}: Ignoring message: {1}", state, signal));
    }
}

void RewardAdProgressTracker::TransitionTo(State newState) {
    state = newState;
    logger->Info(Format("{0}: Entering -> {0}", state));

    switch (state) {
    case State::ClosedButNotRewarded:
        MainThread::PostAfter(lateRewardGraceTime, Bind(this, &RewardAdProgressTracker::OnGraceTimeOver));
        break;
    case State::UserCancelledRewardAd: Fail("UserCancelledRewardAd", ToExceptionPtr(UserCancelledRewardAdException())); break;
    case State::FailedToShow: Fail("AdFailedToShow", ToExceptionPtr(AdFailedToShowException())); break;
    case State::AdWatchedToCompletion:
        if (!outcome.TrySetResult()) {
            logger->Error("Unable to SetResult on TaskCompletionSource, it is already completed.");
        }
        break;
    default: break;
    }
}

// The timer is not cancelled when a late reward arrives, so the state is checked: only a showing
// still without its reward becomes cancelled.
void RewardAdProgressTracker::OnGraceTimeOver() {
    if (state == State::ClosedButNotRewarded) {
        TransitionTo(State::UserCancelledRewardAd);
    }
}

void RewardAdProgressTracker::Fail(std::string_view report, const std::exception_ptr& failure) {
    if (!outcome.TrySetException(failure)) {
        logger->Error(Format("Unable to SetException on TaskCompletionSource for {0}, it is already completed.", report),
                      failure);
    }
}

} // namespace Quandrel::Games::Vtx::Infrastructure
