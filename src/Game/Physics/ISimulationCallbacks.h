#pragma once

#include "Game/Physics/SimulationStep.h"
#include "Quandrel.Core/Math/QdVector.h"

namespace Quandrel::Games::Vtx::Game {

/// What a match hears about the ball, from a replayed flight and from the live ball that runs on after it.
class ISimulationCallbacks {
public:
    virtual ~ISimulationCallbacks() = default;

    virtual void BallBehindPlayer1() = 0;
    virtual void BallBehindPlayer2() = 0;
    virtual void BallHitBarrier(QdVector3 position, QdVector3 velocity) = 0;
    virtual void BallHitFarSideOfTable(QdVector3 position, int bounceNum) = 0;
    virtual void BallHitFloor(QdVector3 position, QdVector3 velocity) = 0;
    virtual void BallHitHittersSideOfTable() = 0;
    virtual void BallHitNearSideOfTable(QdVector3 position, int bounceNum) = 0;
    virtual void BallHitNet(const SimulationStep& step) = 0;
    virtual void BallHitReceiversSideOfTable() = 0;

    /// The live ball does not count its bounces and passes the largest int.
    virtual void BallHitTable(QdVector3 position, QdVector3 velocity, int bounceNum) = 0;
    virtual void BallMissedTable() = 0;

    /// First in every step.
    virtual void BallMoved(const SimulationStep& step) = 0;
    virtual void BallOutOfBounds() = 0;
    virtual void BallUnderTable() = 0;

    /// After everything else of a replay's last step.
    virtual void Complete(const SimulationStep& step) = 0;

    /// After the contacts of every replayed step.
    virtual void Stepped(const SimulationStep& step) = 0;
};

} // namespace Quandrel::Games::Vtx::Game
