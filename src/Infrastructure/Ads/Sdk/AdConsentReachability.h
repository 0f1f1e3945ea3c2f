#pragma once

#include "Infrastructure/Ads/Sdk/AdsSdk.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Logging/IQdLogger.h"

#include <string>

namespace Quandrel::Games::Vtx::Infrastructure {

/// Finds out whether the consent service answers; without it there is no point in starting the adverts.
class AdConsentReachability final : public Object {
public:
    AdConsentReachability(Ref<IAdsNetwork> network, std::string consentProbeUri);

    Task<bool> ShouldAttemptInitialisation(TimeSpan timeout, CancellationToken token);
    bool HasNetworkInterfaceAvailable() const { return network->IsInternetReachable(); }

    /// Any answer but a server error counts.
    Task<bool> CanReachConsentInfrastructure(TimeSpan timeout, CancellationToken token);

private:
    Ref<IAdsNetwork> network;
    std::string consentProbeUri;
    Ref<IQdLogger> logger;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
