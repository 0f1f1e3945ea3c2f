#pragma once

#include "Client.Platforms.Desktop/StandInLog.h"
#include "Infrastructure/Sdk/AttributionSdk.h"

#include <string>

namespace Quandrel::Games::Vtx::Desktop {

/// An attribution service that only writes to the log.
class StandInAttribution final : public Infrastructure::IAttributionSdk {
public:
    explicit StandInAttribution(const Ref<GameSettings>& settings);

    void Configure(const Settings&) override {} // It has no account, and keys are never logged.
    void Initialise() override;
    void LogEvent(const std::string& name, const Attributes& attributes) override;
    void ReportAdRevenue(const std::string& platform, const std::string& currency, double revenue) override;

private:
    Ref<StandInLog> log;
};

} // namespace Quandrel::Games::Vtx::Desktop
