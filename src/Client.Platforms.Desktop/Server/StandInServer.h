#pragma once

#include "Client.Platforms.Desktop/Server/ServerConditions.h"
#include "Quandrel.Core/Http/HttpMessages.h"

#include <filesystem>
#include <utility>
#include <variant>

namespace Quandrel::Games::Vtx::Desktop {

/// Stands in for the game service, the backup functions and the telemetry function. All that it knows is in one folder,
/// so any thread, and several copies of the game, may ask it.
class StandInServer {
public:
    /// The connection breaks before the reply is complete.
    struct HangUp {};

    /// The connection stays open and nothing comes.
    struct Silence {};

    using Reply = std::variant<HttpResponse, HangUp, Silence>;

    explicit StandInServer(std::filesystem::path folder) : folder(std::move(folder)) {}

    Reply Handle(const HttpRequest& request, const ServerConditions& conditions) const;

private:
    std::filesystem::path folder;
};

} // namespace Quandrel::Games::Vtx::Desktop
