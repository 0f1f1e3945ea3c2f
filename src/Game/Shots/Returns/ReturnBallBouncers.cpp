/*
 * Gives a return its own first bounce and leaves later ones to the default bouncer. Each bouncer
 * remembers that it has bounced, so one object serves one flight.
 */
#include "Game/Shots/Returns/ReturnBallBouncers.h"

#include <utility>

namespace Quandrel::Games::Vtx::Game {

void AbsoluteReturnBallBouncer::BounceOffHorizontalSurface_Table(PhysicalBall& ball) {
    // The exchange reads the old flag and sets it in one step: false at the first bounce, true
    // from then on.
    if (std::exchange(hasBounced, true)) {
        DefaultBallBouncer::BounceOffHorizontalSurface_Table(ball);
    } else {
        BounceAbsolute(ball, length, time, acceleration);
    }
}

void RelativeReturnBallBouncer::BounceOffHorizontalSurface_Floor(PhysicalBall& ball) {
    // Floor and table share the flag, so whichever the ball meets first uses up the special
    // bounce.
    BounceOffHorizontalSurface_Table(ball);
}

void RelativeReturnBallBouncer::BounceOffHorizontalSurface_Table(PhysicalBall& ball) {
    if (std::exchange(hasBounced, true)) {
        DefaultBallBouncer::BounceOffHorizontalSurface_Table(ball);
    } else {
        BounceRelative(ball, velocityMult.x, velocityMult.y, acceleration);
    }
}

} // namespace Quandrel::Games::Vtx::Game
