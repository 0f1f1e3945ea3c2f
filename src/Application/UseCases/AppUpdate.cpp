/*
 * Reports the running build with its update status, worked out by comparing its release number
 * with configured thresholds, and opens the configured store address on request.
 */
#include "Application/UseCases/AppUpdate.h"

#include "Application/Config/VtxConfig.h"
#include "Application/Platform.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <exception>

namespace Quandrel::Games::Vtx {

ReleaseVersionSummary AppRequestsReleaseVersionSummary::Execute() {
    const auto release = Resolve<IReleaseVersionConfig>();
    return {release->Environment(), GetUpdateStatus(release->ReleaseNumber()), release->Version()};
}

UpdateStatus AppRequestsReleaseVersionSummary::GetUpdateStatus(int releaseNumber) const {
    try {
        const auto update = Config()->AppUpdate();
        // Tested from most to least urgent, the first match winning. With thresholds of 10, 15 and
        // 20, release 10 is Required, 12 Recommended, 18 Available and 21 None.
        if (releaseNumber <= update.UpdateRequiredFromReleaseNumber) {
            return UpdateStatus::Required;
        }
        if (releaseNumber <= update.UpdateRecommendedFromReleaseNumber) {
            return UpdateStatus::Recommended;
        }
        if (releaseNumber <= update.UpdateAvailableFromReleaseNumber) {
            return UpdateStatus::Available;
        }
    } catch (...) {
        // A configuration that cannot be read counts as no update, so it never forces one on the
        // player.
        QdLog::Error("Unable to AppRequestsReleaseVersionSummary.Execute.GetUpdateStatus", std::current_exception());
    }
    return UpdateStatus::None;
}

void UserRequestsAppUpdate::Execute() {
    Resolve<IOutsideWorld>()->Open(Config()->AppUpdate().StoreUrl);
}

} // namespace Quandrel::Games::Vtx
