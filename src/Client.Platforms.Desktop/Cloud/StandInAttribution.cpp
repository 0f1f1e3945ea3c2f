/*
 * Writes the initialisation, events and ad revenue it is told of as single lines through one
 * `StandInLog`, and sends nothing itself.
 */
#include "Client.Platforms.Desktop/Cloud/StandInAttribution.h"

#include <fmt/format.h>

namespace Quandrel::Games::Vtx::Desktop {

StandInAttribution::StandInAttribution(const Ref<GameSettings>& settings)
    : log(StandInLog::Watch(settings, "standin.attribution",
                            "Stand-in attribution: ", "The stand-in attribution is set to fail.")) {}

void StandInAttribution::Initialise() {
    log->Record([] { return std::string("initialised"); });
}

void StandInAttribution::LogEvent(const std::string& name, const Attributes& attributes) {
    log->Record([&] {
        // Attributes follow the name as pairs in the order the container gives them: an event
        // `win` with `level` 3 reads `event win level=3`.
        std::string line = "event " + name;
        for (const auto& [attribute, value] : attributes) {
            line += fmt::format(" {}={}", attribute, value);
        }
        return line;
    });
}

void StandInAttribution::ReportAdRevenue(const std::string& platform, const std::string& currency, double revenue) {
    log->Record([&] { return fmt::format("ad revenue {} {} from {}", revenue, currency, platform); });
}

} // namespace Quandrel::Games::Vtx::Desktop
