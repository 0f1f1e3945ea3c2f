/*
 * Shows an interstitial advert and turns the unit's events into one awaitable result. `Show` waits
 * on `showing`, which `EndShow` settles with true when the advert closes and false when it could
 * not be displayed.
 */
#include "Infrastructure/Ads/QdInterstitialAd.h"

#include "Application/Services/Ads/Ads.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Text/Enum.h"

#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure {

QdInterstitialAd::QdInterstitialAd(const Ref<IScope>& scope, Ref<IQdInterstitialAdUnit> unit, const CancellationToken& token)
    : QdAd(scope, std::move(unit), token, QdLog::GetForType<QdInterstitialAd>(), "Interstitial") {
    adUnit->AdClosed.Add(this, {this, &QdInterstitialAd::OnAdClosed});
    adUnit->AdDisplayed.Add(this, [this] { logger->Debug("Interstitial.AdDisplayed"); });
    adUnit->AdDisplayFailed.Add(this, {this, &QdInterstitialAd::OnAdDisplayFailed});
}

Task<bool> QdInterstitialAd::Show(AdPlacement placement) {
    const std::string name = EnumName(placement);
    logger->Info("Showing interstitial ad for placement '" + name + "'.");
    if (!IsReady()) {
        throw AdUnavailableException("Interstitial ad unavailable for placement '" + name + "'.");
    }

    // Set up before the unit is told to show, so that an event arriving at once finds a task to
    // complete.
    const Task<bool> ended = showing.emplace().Task();
    co_await Task<>::Delay(HandOverTime);
    adUnit->Show(name);
    const bool wasDisplayed = co_await ended;
    co_await Task<>::Delay(HandOverTime);
    co_return wasDisplayed;
}

void QdInterstitialAd::OnAdClosed() {
    logger->Debug("Interstitial.AdClosed");
    EndShow(true);
}

void QdInterstitialAd::OnAdDisplayFailed() {
    logger->Error("Interstitial ad display failed.");
    EndShow(false);
}

void QdInterstitialAd::EndShow(bool wasDisplayed) {
    // Emptying `showing` first keeps a second event for the same showing from setting the result
    // twice. `Unavailable` is raised in either case.
    if (const auto show = std::exchange(showing, std::nullopt)) {
        show->SetResult(wasDisplayed);
    }
    Unavailable.Invoke();
}

} // namespace Quandrel::Games::Vtx::Infrastructure
