/*
 * Keeps the roles of the two players as pointers into its own `player1` and `player2`, and moves
 * them on at each hit and at the end of each point. Roles that are not stored, such as the last
 * hitter, are the opposite of a stored one.
 */
#include "Game/Rules/PlayerProvider.h"

#include <fmt/format.h>

#include <utility>

namespace Quandrel::Games::Vtx::Game {

// The members are compared, as the parameters have been moved from by then. A server that differs
// from player 1 in any field is taken to be player 2.
PlayerProvider::PlayerProvider(Player player1, Player player2, const Player& server)
    : player1(std::move(player1)),
      player2(std::move(player2)),
      server(server == this->player1 ? &this->player1 : &this->player2),
      expectedHitter(this->server),
      lastReceiver(&ExpectedReceiver()) {}

// After a hit by player 1, player 2 is both last receiver and expected hitter, so `LastHitter`
// gives player 1.
void PlayerProvider::Hit(std::string_view logBefore, std::string_view logAfter) {
    LogRoles(logBefore);
    lastReceiver = &ExpectedReceiver();
    expectedHitter = lastReceiver;
    LogRoles(logAfter);
}

void PlayerProvider::PointComplete() {
    // Read before the count goes up: at count 0 the server keeps the serve, at count 1 it passes
    // to the other player.
    const bool changeServer = !IsFirstServe();
    ++pointCount;
    LogRoles("PointComplete_Before", {Arg::Bool("changeServer", changeServer)});

    lastReceiver = &ExpectedReceiver();
    if (changeServer) {
        server = &Not(*server);
    }
    expectedHitter = server;
    LogRoles("PointComplete_After", {Arg::Bool("changeServer", changeServer)});
}

std::string PlayerProvider::LogName(const Player& player) {
    return fmt::format("{0} {1}", player.Number, player.Name);
}

void PlayerProvider::LogRoles(std::string_view message, Args extra) const {
    logger->Info(message, [&] {
        Args args{Arg::String("ExpectedHitter", LogName(ExpectedHitter())),
                  Arg::String("ExpectedReceiver", LogName(ExpectedReceiver())),
                  Arg::String("LastHitter", LogName(LastHitter())),
                  Arg::String("LastReceiver", LogName(LastReceiver())),
                  Arg::String("Server", LogName(Server())),
                  Arg::Bool("IsFirstServe", IsFirstServe()),
                  Arg::Int("pointCount", pointCount)};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    });
}

} // namespace Quandrel::Games::Vtx::Game
