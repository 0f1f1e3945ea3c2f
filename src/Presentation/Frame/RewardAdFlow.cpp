/*
 * Ends a rewarded advert that failed: a player who closed it goes straight on, while a timeout or
 * other error is logged and explained in a box first.
 */
#include "Presentation/Frame/RewardAdFlow.h"

#include "Application/Services/Ads/Ads.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Text/Format.h"

namespace Quandrel::Games::Vtx {

void RewardAdFlow::Abandon(const std::exception_ptr& error) const {
    // Captures copies, as the returned action may run after the flow is gone. The music resumes
    // just before the follow-up, so it stays paused until then.
    const auto resumeWith = [view = View](const Action& next) -> Action {
        return [view, next] {
            view->UnPauseBackgroundMusic();
            next();
        };
    };

    if (ExceptionAs<UserCancelledRewardAdException>(error)) {
        resumeWith(OnCancelled ? OnCancelled : OnAbandoned)();
        return;
    }

    if (ExceptionAs<OperationCanceledException>(error)) {
        QdLog::Warning(Format("Showing rewarded ad for {0} timed out.", Purpose));
    } else {
        QdLog::Warning(Format("Unable to show rewarded ad for {0}.", Purpose), {Arg::Exception(error)});
    }
    MessageBoxes::Ads_Unavailable(resumeWith(OnAbandoned));
}

} // namespace Quandrel::Games::Vtx
