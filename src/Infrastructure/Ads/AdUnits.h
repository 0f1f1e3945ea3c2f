#pragma once

#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Core/Logging/Arg.h"
#include "Quandrel.Games.Core/Events/Event.h"

#include <string>

namespace Quandrel::Games::Vtx::Infrastructure {

/// Why an advert did not load or show.
struct QdAdError {
    int ErrorCode = 0;
    std::string ErrorMessage;

    Args Properties() const { return {Arg::Int("ErrorCode", ErrorCode), Arg::String("ErrorMessage", ErrorMessage)}; }
};

/// What one impression earned.
struct SdkAdValue {
    std::string Currency;
    std::string NetworkName;
    double Revenue = 0;

    Args Properties() const {
        return {Arg::String("Currency", Currency), Arg::String("NetworkName", NetworkName), Arg::Double("Revenue", Revenue)};
    }
};

/// One slot for an advert. Loading and showing return at once; their outcomes come as events.
class IQdAdUnit : public QdBase {
public:
    virtual bool IsReady() const = 0;
    virtual void Load() = 0;
    virtual void Show(const std::string& placementName) = 0;

    Event<> Loaded{this};
    Event<QdAdError> LoadFailed{this};
    Event<> AdClosed{this};
    Event<> AdDisplayed{this};
    Event<> AdDisplayFailed{this};
    Event<SdkAdValue> AdPayRevenue{this};
    Event<> AdRewarded{this}; ///< Only a rewarded unit raises it.

protected:
    explicit IQdAdUnit(const Ref<IScope>& scope) : QdBase(scope) {}
};

using IQdInterstitialAdUnit = IQdAdUnit;
using IQdRewardedAdUnit = IQdAdUnit;

} // namespace Quandrel::Games::Vtx::Infrastructure
