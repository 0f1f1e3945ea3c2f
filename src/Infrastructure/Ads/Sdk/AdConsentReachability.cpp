/*
 * Decides whether starting the adverts is worth trying: first a check for a connection, then a
 * HEAD request to the consent address. A failure of either comes back as false, so callers see no
 * exception from the request.
 */
#include "Infrastructure/Ads/Sdk/AdConsentReachability.h"

#include "Quandrel.Core/Logging/QdLog.h"

#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure {

AdConsentReachability::AdConsentReachability(Ref<IAdsNetwork> network, std::string consentProbeUri)
    : network(std::move(network)),
      consentProbeUri(std::move(consentProbeUri)),
      logger(QdLog::GetForType<AdConsentReachability>()) {}

Task<bool> AdConsentReachability::ShouldAttemptInitialisation(TimeSpan timeout, CancellationToken token) {
    if (!HasNetworkInterfaceAvailable()) {
        logger->Info("Network interface unavailable.");
        co_return false;
    }

    logger->Info("Network interface available.");
    const bool isReachable = co_await CanReachConsentInfrastructure(timeout, token);
    logger->Info(isReachable ? "The consent infrastructure is reachable." : "The consent infrastructure is unreachable.");
    co_return isReachable;
}

Task<bool> AdConsentReachability::CanReachConsentInfrastructure(TimeSpan timeout, CancellationToken token) {
    try {
        const auto client = Make<HttpClient>(network, timeout);
        const HttpResponse response = co_await client->SendAsync({.Method = "HEAD", .Uri = consentProbeUri}, token);
        logger->Debug("The consent probe succeeded.", {Arg::Int("status_code", response.StatusCode)});
        // A 404 or 405 still proves that the service answers, so 200 to 499 passes; 503 does not.
        co_return response.StatusCode >= 200 && response.StatusCode < 500;
    } catch (...) {
        // Cancellation that surfaces as an exception is caught too, so it yields false just like
        // an unreachable service.
        logger->Warning("The consent probe failed.", {Arg::Exception(std::current_exception())});
        co_return false;
    }
}

} // namespace Quandrel::Games::Vtx::Infrastructure
