#pragma once

#include "Infrastructure/Ads/AdUnits.h"
#include "Quandrel.Core/Async/Cancellation.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Core/Logging/IQdLogger.h"

#include <optional>

namespace Quandrel::Games::Vtx::Infrastructure {

/// Gets a unit loaded, however many tries that takes. Callers share the load that is pending.
class QdAdLoader final : public QdBase {
public:
    /// The token ends a wait between tries.
    QdAdLoader(const Ref<IScope>& scope, const CancellationToken& token, Ref<IQdAdUnit> adUnit, Ref<IQdLogger> logger);

    /// Stays pending while loads fail; fails only when a loaded advert is not ready.
    Task<> Load();
    void LoadWhenInternetBecomesAvailable();

    Event<> Available{this};
    Event<> Unavailable{this};

private:
    void OnDispose() override;
    void OnCancelled();
    void OnAdLoaded();
    void OnAdAvailable();
    void OnAdUnavailable();
    void OnAdLoadFailed(const QdAdError& error);

    void LoadInternal();
    Task<> LoadWithExponentialBackoff();

    Ref<IQdAdUnit> adUnit;
    Ref<IQdLogger> logger;
    bool isRetrying = false;
    int retryAttempts = 0;
    std::optional<TaskCompletionSource<>> loadTcs;
    CancellationTokenSource retryCts;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
