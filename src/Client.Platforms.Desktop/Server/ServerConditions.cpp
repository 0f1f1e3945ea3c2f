/*
 * Turns three text settings into the conditions for one request. The two server settings share one
 * vocabulary of words and numbers, while the league setting must name a LeagueScenario, or value()
 * throws.
 */
#include "Client.Platforms.Desktop/Server/ServerConditions.h"

#include "Infrastructure/Configuration/GameSettings.h"
#include "Quandrel.Core/Http/HttpStatus.h"
#include "Quandrel.Core/Text/Strings.h"

#include <map>
#include <string>

namespace Quandrel::Games::Vtx::Desktop {

namespace {

ServerBehaviour BehaviourOf(const std::string& choice) {
    static const std::map<std::string, ServerBehaviour> Named = {
        {"succeed", ServerMood::Succeed},         {"fail", HttpStatus::InternalServerError},
        {"down", HttpStatus::ServiceUnavailable}, {"cancel", ServerMood::HangUp},
        {"silent", ServerMood::Silent},           {"refuse", ServerMood::Refuse},
        {"malformed", ServerMood::Malformed},     {"oversized", ServerMood::Oversized},
    };

    // A number is taken as the status itself, so "404" answers with 404. Other text must be one of
    // the words above, or at() throws std::out_of_range.
    const auto status = TryParseInt(choice);
    return status ? *status : Named.at(choice);
}

} // namespace

ServerConditions ServerConditions::From(const Infrastructure::GameSettings& settings) {
    return {.Service = BehaviourOf(settings.Text("standin.service")),
            .Functions = BehaviourOf(settings.Text("standin.functions")),
            .League = TryParseEnum<LeagueScenario>(settings.Text("standin.league")).value()};
}

} // namespace Quandrel::Games::Vtx::Desktop
