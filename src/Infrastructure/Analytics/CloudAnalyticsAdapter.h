#pragma once

#include "Application/Analytics/AnalyticsAdapters.h"
#include "Infrastructure/Sdk/CloudSdk.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx::Infrastructure {

/// Hands events and user properties to the analytics SDK, whose failures are logged and go no further.
class CloudAnalyticsAdapter final : public ICloudAnalyticsAdapter {
public:
    explicit CloudAnalyticsAdapter(Ref<IAnalyticsSdk> sdk) : sdk(std::move(sdk)) {}

    void LogCloudEvent(std::string_view eventName, const AnalyticsParameters& parameters) override;
    void Reset() override;
    void SetUserId(const std::optional<std::string>& userId) override;
    void SetUserProperty(const std::string& name, const std::string& property) override;

private:
    Ref<IAnalyticsSdk> sdk;
    std::vector<std::string> userPropertyNames;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
