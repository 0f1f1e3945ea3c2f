/*
 * Passes requests on to the app or the platform: a restart in another locale, the social dashboard
 * and a review prompt. The first two let exceptions reach the caller, while the review request
 * logs them.
 */
#include "Application/UseCases/PlatformRequests.h"

#include "Application/Messages/LifecycleMessages.h"
#include "Application/Services/StoreSocial.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Games.Core/Device/PlatformAdapters.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

#include <exception>

namespace Quandrel::Games::Vtx {

void UserRequestsLocaleChange::Execute(const Locale& locale) {
    Resolve<IMessageBus>()->Broadcast(RestartApp{locale});
}

void UserRequestsGameCenterDashboard::Execute() {
    Resolve<IStoreSocialService>()->DisplayDashboard();
}

IPromise<> AppRequestsInAppReview::Execute() {
    QdLog::Debug("AppRequestsInAppReview: Requesting in-app review.");
    try {
        Resolve<IInAppReviewAdapter>()->RequestReview();
        // This must follow RequestReview: if the adapter throws, the history does not record a
        // request that was not made.
        Profile()->History().InAppReviewRequested();
        Profile()->Save();
    } catch (const QdNotReadyException&) {
        QdLog::Error("Unable to AppRequestsInAppReview. The adapter was not ready.");
    } catch (...) {
        QdLog::Error("Unable to AppRequestsInAppReview.", std::current_exception());
    }
    return Promise<>::Resolved();
}

} // namespace Quandrel::Games::Vtx
