#pragma once

#include "Game/Physics/BallBouncer.h"

namespace Quandrel::Games::Vtx::Game {

/// Steers a serve at its two bounces: from the server's half to the target, and from there a set length onwards.
class ServeBallBouncer final : public DefaultBallBouncer {
public:
    struct Bounces {
        QdVector3 Bounce1Acceleration;
        QdVector3 Bounce1Velocity;
        QdVector3 Bounce2Force;
        float Bounce2Time = 0;
        float Bounce3Length = 0;
    };

    explicit ServeBallBouncer(const Bounces& bounces) : bounces(bounces) {}

    void BounceOffHorizontalSurface_Table(PhysicalBall& ball) override;

private:
    Bounces bounces;
    int bounceCount = 0;
};

using ServeBallBouncerFactory = BallBouncerFactory<ServeBallBouncer>;

} // namespace Quandrel::Games::Vtx::Game
