#pragma once

#include "Game/Physics/BallVisibilityTester.h"
#include "Game/Physics/ISimulationCallbacks.h"
#include "Game/Physics/PhysicalPlayer.h"

#include <optional>
#include <vector>

namespace Quandrel::Games::Vtx::Game {

/// Replays a pre-computed flight, one step per fixed step, and notices when the receiver has lost sight of the ball.
class SimulatedStepsPlayer {
public:
    SimulatedStepsPlayer(ISimulationCallbacks& callbacks, PhysicalPlayer player1, PhysicalPlayer player2,
                         const BallVisibilityTester& ballVisibilityTester);

    // Each replaces the flight in progress, and may be called from one of its callbacks.
    void BallHitByP1(const std::vector<SimulationStep>& flight);
    void BallHitByP2(const std::vector<SimulationStep>& flight);
    void Play(const std::vector<SimulationStep>& flight);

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
    std::vector<SimulationStep> steps;
    std::size_t index = 0;
};

} // namespace Quandrel::Games::Vtx::Game
