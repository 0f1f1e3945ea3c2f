/*
 * Turns the status of the welcome party into the screen's model, and refuses when no party is
 * active.
 */
#include "Presentation/Screens/WelcomeParty/WelcomePartyModel.h"

#include "Application/UseCases/SkinEvents.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Math/Numbers.h"

namespace Quandrel::Games::Vtx::Screens::WelcomeParty {

WelcomePartyModel WelcomePartyModelBuilder::Build() const {
    const auto status = Use<AppRequestsWelcomePartyStatus>()->Execute();
    if (!status.IsActive) {
        QdLog::Error("WelcomeParty requested when WelcomeParty not active.");
        throw QdInvalidOperationException("WelcomeParty is not currently active.");
    }

    // The inner braces fill the EventProgress base. The hours span the whole party, not the time
    // left: 47.6 hours gives 48.
    return {{status.Count, status.Target}, RoundToInt((status.EndTime - status.StartTime).TotalHours()), status.EndTime};
}

} // namespace Quandrel::Games::Vtx::Screens::WelcomeParty
