/*
 * Makes both server addresses end in a slash, so that a name such as "Telemetry-Logger" can be
 * appended directly.
 */
#include "Infrastructure/Configuration/RuntimeConfig.h"

#include "Infrastructure/Storage/Dtos/UserProfileDto.h"
#include "Quandrel.Core/Text/Strings.h"

#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure {

RuntimeConfig::RuntimeConfig(RuntimeSettings given) : settings(std::move(given)) {
    settings.ServiceUrl = EnsureHasSuffix(settings.ServiceUrl, "/");
    settings.FunctionsUrl = EnsureHasSuffix(settings.FunctionsUrl, "/");
}

int RuntimeConfig::LatestProfileVersion() const {
    // A newer profile DTO must be named here to raise this.
    return UserProfileDto_v16::Version;
}

} // namespace Quandrel::Games::Vtx::Infrastructure
