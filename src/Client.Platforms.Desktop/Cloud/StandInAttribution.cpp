#include "Client.Platforms.Desktop/Cloud/StandInAttribution.h"

#include "Quandrel.Core/Logging/QdLog.h"

#include <fmt/format.h>

namespace Quandrel::Games::Vtx::Desktop {

void StandInAttribution::LogEvent(const std::string& name, const Attributes& attributes) {
    std::string line = "event " + name;
    for (const auto& [attribute, value] : attributes) {
        line += fmt::format(" {}={}", attribute, value);
    }
    Record(line);
}

void StandInAttribution::ReportAdRevenue(const std::string& platform, const std::string& currency, double revenue) {
    Record(fmt::format("ad revenue {} {} from {}", revenue, currency, platform));
}

void StandInAttribution::Record(const std::string& line) const {
    switch (settings->Outcome("standin.attribution")) {
    case StandInOutcome::Succeed: QdLog::Debug("Stand-in attribution: " + line); break;
    case StandInOutcome::Silent: break;
    default: throw QdException("The stand-in attribution is set to fail.");
    }
}

} // namespace Quandrel::Games::Vtx::Desktop
