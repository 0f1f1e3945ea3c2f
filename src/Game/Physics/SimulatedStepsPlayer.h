#pragma once

#include "Game/Physics/BallVisibilityTester.h"
#include "Game/Physics/ISimulationCallbacks.h"
#include "Game/Physics/PhysicalPlayer.h"

#include <memory>
#include <optional>
#include <vector>

namespace Quandrel::Games::Vtx::Game {

/// Replays a pre-computed flight, one step per fixed step, and notices when the receiver has lost sight of the ball.
class SimulatedStepsPlayer {
public:
    /// Held with the shot that it belongs to, which is not copied for it.
    using Flight = std::shared_ptr<const std::vector<SimulationStep>>;

    SimulatedStepsPlayer(ISimulationCallbacks& callbacks, PhysicalPlayer player1, PhysicalPlayer player2,
                         const BallVisibilityTester& ballVisibilityTester);

    // Each replaces the flight in progress, and may be called from one of its callbacks.
    void BallHitByP1(Flight flight);
    void BallHitByP2(Flight flight);
    /// Null stops the ball.
    void Play(Flight flight);

    void FixedUpdate();

private:
    void TestIfBallBehindReceiver(QdVector3 ballPos);
    void ReportContact(const SimulationStep& step);
    void ReportTableBounce(const SimulationStep& step);

    BallVisibilityTester ballVisibilityTester;
    ISimulationCallbacks& callbacks;
    PhysicalPlayer player1;
    PhysicalPlayer player2;
    std::optional<PhysicalPlayer> receiver;
    Flight steps;
    std::size_t index = 0;
};

} // namespace Quandrel::Games::Vtx::Game
