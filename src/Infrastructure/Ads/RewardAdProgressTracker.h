#pragma once

#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Logging/IQdLogger.h"

#include <boost/describe/enum.hpp>

#include <exception>
#include <string_view>

namespace Quandrel::Games::Vtx::Infrastructure {

/// Decides whether one showing earned its reward, from signals in whatever order they come.
class RewardAdProgressTracker final : public Object {
public:
    /// The reward may follow the close by the grace time.
    RewardAdProgressTracker(Ref<IQdLogger> logger, TimeSpan lateRewardGraceTime);

    /// Completes when the reward was earned, and fails otherwise.
    Quandrel::Task<> Task() const { return outcome.Task(); }

    void AdClosed() { Receive(Signal::AdClosed); }
    void AdDisplayed() { Receive(Signal::AdOpened); }
    void AdDisplayFailed() { Receive(Signal::AdDisplayFailed); }
    void AdRewarded() { Receive(Signal::AdRewarded); }
    void AdRewardFailed() { Receive(Signal::AdRewardFailed); }

    enum class Signal { AdClosed, AdDisplayFailed, AdOpened, AdRewarded, AdRewardFailed };
    BOOST_DESCRIBE_NESTED_ENUM(Signal, AdClosed, AdDisplayFailed, AdOpened, AdRewarded, AdRewardFailed)

    enum class State {
        Initial,
        Showing,
        ClosedButNotRewarded,
        RewardedButNotClosed,
        AdWatchedToCompletion,
        UserCancelledRewardAd,
        FailedToShow
    };
    BOOST_DESCRIBE_NESTED_ENUM(State, Initial, Showing, ClosedButNotRewarded, RewardedButNotClosed, AdWatchedToCompletion,
                               UserCancelledRewardAd, FailedToShow)

private:
    void Receive(Signal signal);
    void TransitionTo(State newState);
    void OnGraceTimeOver();
    void Fail(std::string_view report, const std::exception_ptr& failure);

    Ref<IQdLogger> logger;
    TimeSpan lateRewardGraceTime;
    TaskCompletionSource<> outcome;
    State state = State::Initial;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
