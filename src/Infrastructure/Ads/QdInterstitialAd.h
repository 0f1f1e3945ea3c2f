#pragma once

#include "Domain.Static/Models/AdPlacement.h"
#include "Infrastructure/Ads/QdAd.h"
#include "Quandrel.Core/Async/Task.h"

#include <optional>

namespace Quandrel::Games::Vtx::Infrastructure {

/// The advert that comes between screens.
class QdInterstitialAd final : public QdAd {
public:
    QdInterstitialAd(const Ref<IScope>& scope, Ref<IQdInterstitialAdUnit> unit, const CancellationToken& token);

    /// True once the advert has closed, false when it failed to display. Fails at once when none is ready.
    Task<bool> Show(AdPlacement placement);

private:
    void OnDispose() override { showing.reset(); }
    void OnAdClosed();
    void OnAdDisplayFailed();
    void EndShow(bool wasDisplayed);

    std::optional<TaskCompletionSource<bool>> showing;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
