/*
 * Counts the table bounces of a serve and replaces the physics of the first two with planned
 * values, leaving later ones to the default bouncer.
 */
#include "Game/Shots/Serves/ServeBallBouncer.h"

namespace Quandrel::Games::Vtx::Game {

void ServeBallBouncer::BounceOffHorizontalSurface_Table(PhysicalBall& ball) {
    ++bounceCount;
    if (bounceCount == 1) {
        ball.Acceleration = bounces.Bounce1Acceleration;
        ball.Velocity = bounces.Bounce1Velocity;
    } else if (bounceCount == 2) {
        // Gravity is added because `Bounce2Force` holds the spin's lift alone.
        BounceAbsolute(ball, bounces.Bounce3Length, bounces.Bounce2Time, bounces.Bounce2Force + Consts::GravityVector);
    } else {
        DefaultBallBouncer::BounceOffHorizontalSurface_Table(ball);
    }
}

} // namespace Quandrel::Games::Vtx::Game
