/*
 * Sets a ball's velocity and acceleration at a bounce, either by scaling the speed it arrives with
 * or by solving for a wanted length and time; its position stays as it was.
 */
#include "Game/Physics/BallBouncer.h"

namespace Quandrel::Games::Vtx::Game {

namespace {

void BounceWithoutSpin(PhysicalBall& ball) {
    BounceRelative(ball, 0.9f, -0.9f, Consts::GravityVector);
}

} // namespace

void DefaultBallBouncer::BounceOffHorizontalSurface_Floor(PhysicalBall& ball) {
    BounceWithoutSpin(ball);
}

void DefaultBallBouncer::BounceOffHorizontalSurface_Table(PhysicalBall& ball) {
    BounceWithoutSpin(ball);
}

void BounceRelative(PhysicalBall& ball, float horizontalMult, float verticalMult, QdVector3 acceleration) {
    ball.Velocity = {ball.Velocity.x * horizontalMult, ball.Velocity.y * verticalMult, ball.Velocity.z * horizontalMult};
    ball.Acceleration = acceleration;
}

void BounceAbsolute(PhysicalBall& ball, float length, float time, QdVector3 acceleration) {
    const QdVector3 displacement = ball.Velocity.SetY(0).Normalize() * length;
    // Solves displacement = v * t + a * t² / 2 for v, so `time` must not be zero. For 2 m in 0.5 s
    // under a vertical acceleration of -10, the ball leaves at 4 along and 2.5 up.
    ball.Velocity = displacement / time - acceleration * 0.5f * time;
    ball.Acceleration = acceleration;
}

} // namespace Quandrel::Games::Vtx::Game
