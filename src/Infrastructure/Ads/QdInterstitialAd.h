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

    /// Completes once the advert has closed or has failed to display. Fails at once when none is ready.
    Task<> Show(AdPlacement placement);

private:
    void OnDispose() override { showing.reset(); }
    void OnAdClosed();
    void OnAdDisplayFailed();
    void EndShow();

    std::optional<TaskCompletionSource<>> showing;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
