/*
 * Declares what the game asks of an attribution SDK: to be configured, started, and told of events
 * and advert revenue. The constants give callers shared spellings for event and attribute names.
 */
#pragma once

#include "Quandrel.Core/Lifetime/Object.h"

#include <map>
#include <string>

namespace Quandrel::Games::Vtx::Infrastructure {

/// The outside service that attributes installs and revenue to marketing sources.
class IAttributionSdk : public virtual Object {
public:
    // Switches start off and times at zero, so a caller names only what differs.
    struct Settings {
        std::string ApiKey;
        std::string ApiSecret;
        bool InitialiseAtOnce = false;
        bool Logging = false;
        bool AdNetworkAttribution = false;
        int TrackingAuthorizationWaitSeconds = 0;
        int SessionTimeoutSeconds = 0;
    };

    using Attributes = std::map<std::string, std::string>;

    // The standard names.
    static constexpr auto EcommercePurchaseEvent = "ecommerce_purchase";
    static constexpr auto LevelAchievedEvent = "level_achieved";
    static constexpr auto TutorialCompleteEvent = "tutorial_complete";
    static constexpr auto LevelAttribute = "level";

    virtual void Configure(const Settings& settings) = 0;
    virtual void Initialise() = 0;
    // Attribute values are text, so level 12 is passed as "12" under LevelAttribute.
    virtual void LogEvent(const std::string& name, const Attributes& attributes = {}) = 0;
    virtual void ReportAdRevenue(const std::string& platform, const std::string& currency, double revenue) = 0;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
