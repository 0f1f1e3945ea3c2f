#pragma once

#include "Game/Player.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <string>
#include <string_view>

namespace Quandrel::Games::Vtx::Game {

/// Knows who serves, who must hit next and who hit last. Each player serves two points in a row.
class PlayerProvider {
public:
    PlayerProvider(Player player1, Player player2, const Player& server);
    PlayerProvider(const PlayerProvider&) = delete;
    PlayerProvider& operator=(const PlayerProvider&) = delete;

    const Player& Server() const { return *server; }
    const Player& ExpectedHitter() const { return *expectedHitter; }
    const Player& ExpectedReceiver() const { return Not(*expectedHitter); }
    const Player& LastHitter() const { return Not(*lastReceiver); }
    const Player& LastReceiver() const { return *lastReceiver; }
    const Player& Not(const Player& player) const { return player.Number == player1.Number ? player2 : player1; }

    /// Whether the coming serve is the first of the server's two.
    bool IsFirstServe() const { return pointCount % 2 == 0; }

    void ServeHit() { Hit("ServeHit_Before", "ServeHit_After"); }
    void ReturnHit() { Hit("ReturnHit_Before", "ReturnHit_After"); }
    void PointComplete();
    void MatchComplete() const { LogRoles("MatchComplete"); }

    static std::string LogName(const Player& player);

private:
    void Hit(std::string_view logBefore, std::string_view logAfter);
    void LogRoles(std::string_view message, Args extra = {}) const;

    Ref<IQdLogger> logger = QdLog::GetForType<PlayerProvider>();
    Player player1;
    Player player2;
    const Player* server;
    const Player* expectedHitter;
    const Player* lastReceiver;
    int pointCount = 0;
};

} // namespace Quandrel::Games::Vtx::Game
