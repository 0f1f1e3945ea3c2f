#pragma once

#include "Client.Platforms.Desktop/Server/ServerConditions.h"
#include "Quandrel.Core/Http/HttpMessages.h"

namespace Quandrel::Games::Vtx::Desktop {

class StateFolder;
struct ServerRequest;

/// The front of the game service: it checks key, version, token and request number, and then calls the league.
namespace GameServiceEndpoint {

/// Throws FormatException for a body that cannot be read.
HttpResponse Serve(const ServerRequest& request, const StateFolder& folder, LeagueScenario scenario);

/// A well-formed "no".
HttpResponse Refuse();

} // namespace GameServiceEndpoint

} // namespace Quandrel::Games::Vtx::Desktop
