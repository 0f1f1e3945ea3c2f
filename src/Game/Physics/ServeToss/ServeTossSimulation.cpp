#include "Game/Physics/ServeToss/ServeTossSimulation.h"

namespace Quandrel::Games::Vtx::Game {

ServeTossSimulation ServeTossSimulationSummariser::Calculate(const Simulation::StartArgs& args) {
    Simulation simulation;
    simulation.Start(args);

    ServeTossSimulation toss;
    toss.Steps.emplace_back(0, simulation.Position(), simulation.Velocity());

    float previousY = 0;
    for (int i = 0; i < Consts::MaxFlightSteps; ++i) {
        simulation.Step(Consts::SimDt);
        const QdVector3 position = simulation.Position();
        if (position.y < args.Position.y) {
            toss.Steps.emplace_back(simulation.StepNumber(), position.SetY(args.Position.y), simulation.Velocity());
            break;
        }

        if (!toss.Apex.IsSet && position.y < previousY) {
            toss.Steps.back().BallApexed = true;
            toss.Apex = toss.Steps.back();
        }
        toss.Steps.emplace_back(simulation.StepNumber(), position, simulation.Velocity());
        previousY = position.y;
    }
    return toss;
}

} // namespace Quandrel::Games::Vtx::Game
