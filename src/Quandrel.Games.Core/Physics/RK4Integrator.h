#pragma once

#include "Quandrel.Core/Math/QdVector.h"

#include <functional>
#include <string>

/// Advances a point mass by the classical fourth-order Runge-Kutta method.
namespace Quandrel::Games::RK4Integrator {

struct State {
    float Time = 0;
    QdVector3 Position;
    QdVector3 Velocity;
};

/// The rates of change of a state's position and velocity.
struct Derivative {
    QdVector3 DeltaPos;
    QdVector3 DeltaVel;

    std::string ToString() const;
    bool operator==(const Derivative&) const = default;
};

/// The acceleration of a trial state at a time; the state's own Time stays at the start of the step.
using Accelerator = std::function<QdVector3(const State& state, float time)>;

State Integrate(const State& state, float dt, const Accelerator& accelerator);

/// One stage of the method: the derivative at the trial point that another derivative leads to.
Derivative Advance(const State& state, float dt, const Accelerator& accelerator, const Derivative& derivative);

} // namespace Quandrel::Games::RK4Integrator
