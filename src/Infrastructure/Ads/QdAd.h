#pragma once

#include "Infrastructure/Ads/AdUnits.h"
#include "Infrastructure/Ads/QdAdLoader.h"
#include "Quandrel.Core/Async/Cancellation.h"
#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Core/Logging/IQdLogger.h"

#include <string>

namespace Quandrel::Games::Vtx::Infrastructure {

/// What both kinds of advert have in common: a unit, its loader, and news of availability and revenue.
/// After a showing, loading the next advert is the caller's decision.
class QdAd : public QdBase {
public:
    bool IsReady() const { return adUnit->IsReady(); }
    void Load() { loader->Load().DiscardOutcome(); }

    Event<> Available{this};
    Event<> Unavailable{this};
    Event<SdkAdValue> RevenueReported{this};

protected:
    /// Lets the game and the advert hand the screen to each other.
    static constexpr TimeSpan HandOverTime = QdTime::Ms(200);

    /// `kind` names the advert in logs.
    QdAd(const Ref<IScope>& scope, Ref<IQdAdUnit> unit, const CancellationToken& token, Ref<IQdLogger> log,
         const std::string& kind);

    Ref<IQdLogger> logger;
    Ref<IQdAdUnit> adUnit;
    Ref<QdAdLoader> loader;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
