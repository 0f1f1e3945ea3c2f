/*
 * Ties an advert unit to its loader and passes on the loader's availability news and the unit's
 * revenue as its own events. The unit's load results are only logged here; the loader listens for
 * them itself.
 */
#include "Infrastructure/Ads/QdAd.h"

#include "Quandrel.Core/Logging/QdLog.h"

#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure {

// `adUnit` must stay declared before `loader`, because members are initialised in that order and
// the loader is built from the unit.
QdAd::QdAd(const Ref<IScope>& scope, Ref<IQdAdUnit> unit, const CancellationToken& token, Ref<IQdLogger> log,
           const std::string& kind)
    : QdBase(scope),
      logger(std::move(log)),
      adUnit(std::move(unit)),
      loader(Make<QdAdLoader>(this, token, adUnit, QdLog::GetForTag("QdAdLoader_" + kind))) {
    loader->Available.Add(this, [this] { Available.Invoke(); });
    loader->Unavailable.Add(this, [this] { Unavailable.Invoke(); });

    adUnit->Loaded.Add(this, [this, kind] { logger->Info(kind + " ad loaded."); });
    adUnit->LoadFailed.Add(this, [this, kind](const QdAdError& error) {
        logger->Warning(kind + " ad load failed.", {Arg::Explode("error", error.Properties())});
    });
    adUnit->AdPayRevenue.Add(this, [this](const SdkAdValue& value) {
        logger->Info("Ad pay revenue.", {Arg::Explode("value", value.Properties())});
        RevenueReported.Invoke(value);
    });
}

} // namespace Quandrel::Games::Vtx::Infrastructure
