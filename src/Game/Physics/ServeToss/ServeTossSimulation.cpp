/*
 * Runs a toss through the simulation until it drops below its starting height or `MaxFlightSteps`
 * is reached, recording each step and marking the highest one on the way. The caller's vector is
 * reused for the result.
 */
#include "Game/Physics/ServeToss/ServeTossSimulation.h"

#include <algorithm>
#include <cmath>

namespace Quandrel::Games::Vtx::Game {

namespace {

/// The steps of a toss that rises and falls back to the hand: twice its time to the top, and the first and last.
std::size_t StepsUpAndDown(const Simulation::StartArgs& args) {
    const float fall = -args.Acceleration.value_or(QdVector3{}).y;
    // A ball that does not rise needs room for the start and one step below it. The result only
    // sizes the reservation; the vector can still grow.
    if (fall <= 0 || args.Velocity.y <= 0) {
        return 2;
    }
    // The cap comes before the cast, so a tiny `fall` cannot give a count too large to convert.
    // Rising at 2 with a fall of 9.8 and steps of 0.02 gives 20.4, so 21 + 2 = 23.
    const float steps = std::min(2 * args.Velocity.y / fall / Consts::SimDt, static_cast<float>(Consts::MaxFlightSteps));
    return static_cast<std::size_t>(std::ceil(steps)) + 2;
}

} // namespace

ServeTossSimulation ServeTossSimulationSummariser::Calculate(const Simulation::StartArgs& args,
                                                             std::vector<ServeTossSimulationStep> room) {
    Simulation simulation;
    simulation.Start(args);

    room.clear();
    room.reserve(StepsUpAndDown(args));
    ServeTossSimulation toss{.Steps = std::move(room)};
    toss.Steps.emplace_back(0, simulation.Position(), simulation.Velocity());

    float previousY = 0;
    for (int i = 0; i < Consts::MaxFlightSteps; ++i) {
        simulation.Step(Consts::SimDt);
        const QdVector3 position = simulation.Position();
        if (position.y < args.Position.y) {
            // Only the height is put back to that of the start; x, z and velocity stay those of
            // the step that passed below it.
            toss.Steps.emplace_back(simulation.StepNumber(), position.SetY(args.Position.y), simulation.Velocity());
            break;
        }

        // The top shows one step late: with heights 1.00, 1.03, 1.04, 1.02 the fourth reveals the
        // third as the apex. The flag is set before the copy, so `Apex` equals its entry in
        // `Steps`.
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
