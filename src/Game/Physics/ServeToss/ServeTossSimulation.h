#pragma once

#include "Game/Physics/Simulation.h"
#include "Game/Physics/SimulationStep.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace Quandrel::Games::Vtx::Game {

/// The ball at the end of one step of a serve toss. A default step stands for none.
struct ServeTossSimulationStep {
    bool BallApexed = false;
    bool IsSet = false;
    QdVector3 Position;
    int StepNumber = 0;
    QdVector3 Velocity;

    ServeTossSimulationStep() = default;
    ServeTossSimulationStep(int stepNumber, QdVector3 position, QdVector3 velocity)
        : IsSet(true), Position(position), StepNumber(stepNumber), Velocity(velocity) {}

    SimulationStepDelta operator-(const ServeTossSimulationStep& earlier) const {
        return SimulationStepDelta::Between(earlier, *this);
    }
    bool operator==(const ServeTossSimulationStep&) const = default;
};
BOOST_DESCRIBE_STRUCT(ServeTossSimulationStep, (), (BallApexed, IsSet, Position, StepNumber, Velocity))

/// A whole serve toss, from the hand and back to its height.
struct ServeTossSimulation {
    ServeTossSimulationStep Apex;               ///< Not set when the toss never rose.
    std::vector<ServeTossSimulationStep> Steps; ///< Indexed by step number.

    bool operator==(const ServeTossSimulation&) const = default;
};
BOOST_DESCRIBE_STRUCT(ServeTossSimulation, (), (Apex, Steps))

/// Computes a serve toss in advance.
class ServeTossSimulationSummariser {
public:
    /// The steps are written into `room`, whatever it held: a server tossing again and again hands back those of the last toss,
    /// so that no toss after the first allocates.
    static ServeTossSimulation Calculate(const Simulation::StartArgs& args, std::vector<ServeTossSimulationStep> room = {});
};

} // namespace Quandrel::Games::Vtx::Game
