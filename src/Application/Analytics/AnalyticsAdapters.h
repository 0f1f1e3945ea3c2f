#pragma once

#include "Application/Analytics/AnalyticsTexts.h"
#include "Domain.Static/Models/AdPlacement.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Math/Decimal.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Quandrel::Games::Vtx {

/// One named value of an analytics event. Enumerations become their analytics texts.
struct AnalyticsParameter {
    using Text = std::optional<std::string>;
    using Values = std::variant<bool, Decimal, double, float, int, Text>;

    AnalyticsParameter(std::string name, Values value) : Name(std::move(name)), Value(std::move(value)) {}

    template <class Enum>
        requires std::is_enum_v<Enum>
    AnalyticsParameter(std::string name, Enum value) : AnalyticsParameter(std::move(name), Text(AnalyticsText(value))) {}

    /// "name: value", for logs.
    std::string ToString() const;

    bool operator==(const AnalyticsParameter&) const = default;

    std::string Name;
    Values Value;
};

using IAnalyticsParameter = AnalyticsParameter;
using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// The way to the cloud analytics service.
class ICloudAnalyticsAdapter : public virtual Object {
public:
    virtual void LogCloudEvent(std::string_view eventName, const AnalyticsParameters& parameters) = 0;

    /// Clears every user property that was set.
    virtual void Reset() = 0;
    virtual void SetUserId(const std::optional<std::string>& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& property) = 0;
};

/// The few actions that the attribution service is told of.
class IAttributionAnalytics : public virtual Object {
public:
    virtual void AdWatched(AdPlacement placement, bool isRewardAd) = 0;
    virtual void EcommercePurchase() = 0;
    virtual void LevelAchieved(int levelNum) = 0;
    virtual void TutorialComplete() = 0;
};

class NullAttributionAnalytics final : public IAttributionAnalytics {
public:
    void AdWatched(AdPlacement, bool) override {}
    void EcommercePurchase() override {}
    void LevelAchieved(int) override {}
    void TutorialComplete() override {}
};

} // namespace Quandrel::Games::Vtx
