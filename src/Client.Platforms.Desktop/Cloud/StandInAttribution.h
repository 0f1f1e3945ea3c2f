#pragma once

#include "Client.Platforms.Desktop/Answers.h"
#include "Infrastructure/Sdk/AttributionSdk.h"

#include <string>
#include <utility>

namespace Quandrel::Games::Vtx::Desktop {

/// An attribution service that only writes to the log.
class StandInAttribution final : public Infrastructure::IAttributionSdk {
public:
    explicit StandInAttribution(Ref<GameSettings> settings) : settings(std::move(settings)) {}

    void Configure(const Settings&) override {} // It has no account, and keys are never logged.
    void Initialise() override { Record("initialised"); }
    void LogEvent(const std::string& name, const Attributes& attributes) override;
    void ReportAdRevenue(const std::string& platform, const std::string& currency, double revenue) override;

private:
    void Record(const std::string& line) const;

    Ref<GameSettings> settings;
};

} // namespace Quandrel::Games::Vtx::Desktop
