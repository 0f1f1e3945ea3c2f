/*
 * Solves, from two end points, a speed and a spin force, the launch that joins them. The
 * constructor does all the work, and ToStartArgs hands the result to the simulation.
 */
#pragma once

#include "Game/Physics/Simulation.h"
#include "Quandrel.Core/Math/QdVector.h"

#include <boost/describe/class.hpp>

namespace Quandrel::Games::Vtx::Game {

/// The launch that carries the ball from a start to a target in distance / speed seconds, under gravity and a spin force.
struct FlightArgs {
    QdVector3 StartPos;
    QdVector3 EndPos;
    float Speed;
    QdVector3 Force;

    // Members are initialised in the order of declaration, so these must stay below the inputs and
    // in this order: Time reads Displacement, and Velocity reads all three.
    QdVector3 Displacement;
    QdVector3 Acceleration;
    float Time;
    QdVector3 Velocity;

    // Velocity is d = v * t + a * t * t / 2 solved for v. A path of 2 at speed 4 takes 0.5, so v
    // is d / 0.5 - a * 0.25. The speed must not be 0 and the ends must differ, because both the
    // speed and the time are divisors.
    FlightArgs(QdVector3 startPos, QdVector3 endPos, float speed, QdVector3 force)
        : StartPos(startPos),
          EndPos(endPos),
          Speed(speed),
          Force(force),
          Displacement(endPos - startPos),
          Acceleration(force + Consts::GravityVector),
          Time(Displacement.Magnitude() / speed),
          Velocity(Displacement / Time - Acceleration * 0.5f * Time) {}

    // Goes through the constructor again, so that time and velocity fit the new end.
    FlightArgs CloneWithNewEndPos(QdVector3 newEndPos) const { return {StartPos, newEndPos, Speed, Force}; }
    FlightArgs CloneWithNewSpeed(float newSpeed) const { return {StartPos, EndPos, newSpeed, Force}; }

    Simulation::StartArgs ToStartArgs(const IBallBouncerFactory* bouncerFactory = nullptr) const {
        return {StartPos, Velocity, Acceleration, bouncerFactory};
    }

    bool operator==(const FlightArgs&) const = default;
};
BOOST_DESCRIBE_STRUCT(FlightArgs, (), (Acceleration, Displacement, EndPos, Force, Speed, StartPos, Time, Velocity))

} // namespace Quandrel::Games::Vtx::Game
