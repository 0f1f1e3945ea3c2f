#pragma once

#include "Game/Physics/BallBouncer.h"
#include "Quandrel.Core/Math/QdVector.h"

namespace Quandrel::Games::Vtx::Game {

/// At the first table bounce, sends the ball a set length onwards in a set time, however it arrived.
class AbsoluteReturnBallBouncer final : public DefaultBallBouncer {
public:
    /// `force` is the lift from spin after the bounce.
    AbsoluteReturnBallBouncer(float force, float length, float time)
        : acceleration(0, force + Consts::Gravity, 0), length(length), time(time) {}

    void BounceOffHorizontalSurface_Table(PhysicalBall& ball) override;

private:
    QdVector3 acceleration;
    float length;
    float time;
    bool hasBounced = false;
};

/// At the first contact, scales the speed with which the ball arrived.
class RelativeReturnBallBouncer final : public DefaultBallBouncer {
public:
    /// `velocityMult` holds the horizontal and the vertical factor.
    RelativeReturnBallBouncer(QdVector2 velocityMult, QdVector3 acceleration)
        : acceleration(acceleration), velocityMult(velocityMult) {}

    void BounceOffHorizontalSurface_Floor(PhysicalBall& ball) override;
    void BounceOffHorizontalSurface_Table(PhysicalBall& ball) override;

private:
    QdVector3 acceleration;
    QdVector2 velocityMult;
    bool hasBounced = false;
};

using AbsoluteReturnBallBouncerFactory = BallBouncerFactory<AbsoluteReturnBallBouncer>;
using RelativeReturnBallBouncerFactory = BallBouncerFactory<RelativeReturnBallBouncer>;

} // namespace Quandrel::Games::Vtx::Game
