#pragma once

#include "Game/Consts.h"
#include "Quandrel.Core/Math/QdVector.h"

#include <boost/describe/class.hpp>

#include <cmath>

namespace Quandrel::Games::Vtx::Game {

/// The ball's state at a moment within a numbered step.
struct SimEvent {
    int StepNumber = 0;
    QdVector3 Position;
    QdVector3 Velocity;

    bool operator==(const SimEvent&) const = default;
};
BOOST_DESCRIBE_STRUCT(SimEvent, (), (StepNumber, Position, Velocity))

/// The ball's centre at the instant of a contact, and its velocity just before the bounce.
using Collision = SimEvent;

/// What changes from one step to a later one; `StepCount` counts both ends.
struct SimulationStepDelta {
    int StepCount = 0;
    QdVector3 Displacement;
    QdVector3 Velocity;

    template <typename Step>
    static SimulationStepDelta Between(const Step& first, const Step& last) {
        return {last.StepNumber - first.StepNumber + 1, last.Position - first.Position, last.Velocity - first.Velocity};
    }

    bool operator==(const SimulationStepDelta&) const = default;
};
BOOST_DESCRIBE_STRUCT(SimulationStepDelta, (), (StepCount, Displacement, Velocity))

/// The ball at the end of one step of a flight, and what befell it in that step. A default step stands for none.
struct SimulationStep {
    bool IsSet = false;
    QdVector3 Position;
    int StepNumber = 0;
    QdVector3 Velocity;

    bool BallApexed = false;
    bool BallHitFloor = false;
    bool BallHitNet = false;
    bool BallHitReceiversSideOfTable = false;
    bool BallHitTable = false;
    bool BallMissedTable = false;
    bool BallOutOfBounds = false;
    int BallTableBounceNum = 0; ///< 1 for the flight's first table bounce.
    bool BallUnderTable = false;

    SimulationStep() = default;
    SimulationStep(int stepNumber, QdVector3 position, QdVector3 velocity)
        : IsSet(true), Position(position), StepNumber(stepNumber), Velocity(velocity) {}

    bool BallHitNearSideOfTable() const { return BallHitTable && Position.z < 0; }
    bool BallHitFarSideOfTable() const { return BallHitTable && Position.z >= 0; }
    bool BallHitHittersSideOfTable() const { return BallHitTable && !BallHitReceiversSideOfTable; }
    bool BallInTableSpace() const { return std::abs(Position.x) < Consts::TableRight && std::abs(Position.z) < Consts::TableFar; }

    SimulationStepDelta operator-(const SimulationStep& earlier) const { return SimulationStepDelta::Between(earlier, *this); }
    bool operator==(const SimulationStep&) const = default;
};
BOOST_DESCRIBE_STRUCT(SimulationStep, (),
                      (IsSet, Position, StepNumber, Velocity, BallApexed, BallHitFloor, BallHitNet, BallHitReceiversSideOfTable,
                       BallHitTable, BallMissedTable, BallOutOfBounds, BallTableBounceNum, BallUnderTable, BallHitNearSideOfTable,
                       BallHitFarSideOfTable, BallHitHittersSideOfTable, BallInTableSpace))

} // namespace Quandrel::Games::Vtx::Game
