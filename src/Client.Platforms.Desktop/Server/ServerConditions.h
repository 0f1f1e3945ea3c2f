#pragma once

#include "Quandrel.Core/Text/Enum.h"

#include <variant>

namespace Quandrel::Games::Vtx::Infrastructure {
class GameSettings;
} // namespace Quandrel::Games::Vtx::Infrastructure

namespace Quandrel::Games::Vtx::Desktop {

/// What a server does with a request, other than answering with a bare status.
enum class ServerMood { Succeed, Refuse, Malformed, Oversized, HangUp, Silent };

/// A mood, or the status that every request gets.
using ServerBehaviour = std::variant<ServerMood, int>;

/// How the league meets the player. The four endings make up a result for last week, if the player has none.
BOOST_DEFINE_ENUM_CLASS(LeagueScenario, live, prize, secondPrize, thirdPrize, noPrize, unavailable)

/// What the settings ask of the stand-in server at the moment of one request.
struct ServerConditions {
    ServerBehaviour Service = ServerMood::Succeed;
    ServerBehaviour Functions = ServerMood::Succeed;
    LeagueScenario League = LeagueScenario::live;

    static ServerConditions From(const Infrastructure::GameSettings& settings);
};

} // namespace Quandrel::Games::Vtx::Desktop
