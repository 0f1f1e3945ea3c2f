#pragma once

#include "Game/Physics/BallRigidBody.h"

#include <memory>

namespace Quandrel::Games::Vtx::Game {

/// Decides the velocity and acceleration with which the ball leaves a horizontal surface. It must not move the ball.
class IBallBouncer {
public:
    virtual ~IBallBouncer() = default;

    virtual void BounceOffHorizontalSurface_Floor(PhysicalBall& ball) = 0;
    virtual void BounceOffHorizontalSurface_Table(PhysicalBall& ball) = 0;
};

/// Makes a fresh bouncer for each flight, since bouncers count their contacts.
class IBallBouncerFactory {
public:
    virtual ~IBallBouncerFactory() = default;

    virtual std::unique_ptr<IBallBouncer> Create() const = 0;
};

/// A bounce without spin: the ball keeps nine tenths of its speed and falls under gravity alone.
class DefaultBallBouncer : public IBallBouncer {
public:
    void BounceOffHorizontalSurface_Floor(PhysicalBall& ball) override;
    void BounceOffHorizontalSurface_Table(PhysicalBall& ball) override;
};

/// Hands every flight its own copy of an unused bouncer.
template <typename Bouncer>
class BallBouncerFactory final : public IBallBouncerFactory {
public:
    explicit BallBouncerFactory(Bouncer prototype) : prototype(std::move(prototype)) {}

    std::unique_ptr<IBallBouncer> Create() const override { return std::make_unique<Bouncer>(prototype); }

private:
    Bouncer prototype;
};

/// Scales the ball's horizontal and vertical speed and gives it a new acceleration.
void BounceRelative(PhysicalBall& ball, float horizontalMult, float verticalMult, QdVector3 acceleration);

/// Sends the ball `length` metres on in its direction of travel, to be back at this height after `time` seconds.
void BounceAbsolute(PhysicalBall& ball, float length, float time, QdVector3 acceleration);

} // namespace Quandrel::Games::Vtx::Game
