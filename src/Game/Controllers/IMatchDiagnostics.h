#pragma once

#include "Game/Controllers/Bot/IBotPlayerDiagnostics.h"
#include "Game/Health.h"
#include "Game/Physics/PhysicalPlayer.h"
#include "Game/Player.h"
#include "Game/Shots/Shot.h"
#include "Quandrel.Core/Lifetime/Ref.h"

namespace Quandrel::Games::Vtx::Game {

/// A sink for debugging tools, which override what they want to see of turns, shots and steps.
class IMatchDiagnostics : public virtual Object {
public:
    virtual Ref<IBotPlayerDiagnostics> BotPlayer1() { return Make<NullBotPlayerDiagnostics>(); }
    virtual Ref<IBotPlayerDiagnostics> BotPlayer2() { return Make<NullBotPlayerDiagnostics>(); }

    virtual void Player1ReturnedBall(const ReturnShot&) {}
    virtual void Player1ServedBall(const ServeShot&) {}
    virtual void Player1StartsTurn(const Shot& /*incomingShot*/) {}
    virtual void Player2ReturnedBall(const ReturnShot&) {}
    virtual void Player2ServedBall(const ServeShot&) {}
    virtual void Player2StartsTurn(const Shot& /*incomingShot*/) {}
    virtual void SimulationStepped(const SimulationStep&) {}
    virtual void StartPoint() {}
    virtual void StartTheMatch(const Player& /*opponent*/) {}
    virtual void UpdateDetails(int /*totalShotsInMatch*/, Health /*p1*/, Health /*p2*/, const PlayerTransform& /*p1*/,
                               const PlayerTransform& /*p2*/) {}
};

using NullMatchDiagnostics = IMatchDiagnostics;

} // namespace Quandrel::Games::Vtx::Game
