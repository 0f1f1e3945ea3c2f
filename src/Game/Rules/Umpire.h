#pragma once

#include "Game/Rules/UmpireState.h"

#include <string_view>

namespace Quandrel::Games::Vtx::Game {

/// Judges one match from plain messages about the ball and the players: it keeps the score and the serve rotation, decides
/// every point and drives the match forward. "Hitter" and "receiver" are relative to the last hit.
class Umpire {
public:
    Umpire(IUmpireCallbacks& callbacks, Ref<IUmpireServeTimer> serveTimer, int firstTo, const Player& player1,
           const Player& player2, const Player& server);

    void StartMatch() { Receive(__func__)->StartMatch(); }
    void PlayersReady() { Receive(__func__)->PlayersReady(); }
    void ServeBegun() { Receive(__func__)->ServeBegun(); }
    void ServeTimerExpired() { Receive(__func__)->ServeTimerExpired(); }
    void ReadyToPlayNextPoint() { Receive(__func__)->ReadyToPlayNextPoint(); }

    void BallTossed() { Receive(__func__)->BallTossed(); }
    void BallApexed() { Receive(__func__)->BallApexed(); }
    void PlayerHitBall(const Player& hitter) { Receive(__func__)->PlayerHitBall(hitter); }
    void PlayerHitBallOnRise(const Player& hitter) { Receive(__func__)->PlayerHitBallOnRise(hitter); }

    void BallHitHittersSideOfTable() { Receive(__func__)->BallHitHittersSideOfTheTable(); }
    void BallHitReceiversSideOfTable() { Receive(__func__)->BallHitReceiversSideOfTheTable(); }
    void BallHitNet() { Receive(__func__)->BallHitTheNet(); }
    void BallMissedTable() { Receive(__func__)->BallMissedTheTable(); }
    void BallUnderTable() { Receive(__func__)->BallUnderTheTable(); }
    void BallOutOfBounds() { Receive(__func__)->BallOutOfBounds(); }
    void BallOutOfPlay() { Receive(__func__)->BallOutOfPlay(); }
    void BallBehindPlayer1() { Receive(__func__)->BallBehindPlayer1(); }
    void BallBehindPlayer2() { Receive(__func__)->BallBehindPlayer2(); }

private:
    /// Logs the message and gives the current state, which the result keeps alive through the call.
    std::shared_ptr<UmpireState> Receive(std::string_view message) const;

    UmpireStateMachineContext context;
};

} // namespace Quandrel::Games::Vtx::Game
