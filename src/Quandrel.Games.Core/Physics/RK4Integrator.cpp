#include "Quandrel.Games.Core/Physics/RK4Integrator.h"

#include "Quandrel.Core/Text/Format.h"

namespace Quandrel::Games::RK4Integrator {

std::string Derivative::ToString() const {
    return Format("Derivative {{ DeltaPos = {0}, DeltaVel = {1} }}", DeltaPos, DeltaVel);
}

State Integrate(const State& state, float dt, const Accelerator& accelerator) {
    const Derivative a = Advance(state, 0, accelerator, {});
    const Derivative b = Advance(state, dt * 0.5f, accelerator, a);
    const Derivative c = Advance(state, dt * 0.5f, accelerator, b);
    const Derivative d = Advance(state, dt, accelerator, c);

    constexpr float Sixth = 1.0f / 6;
    const auto mean = [&](QdVector3 Derivative::* rate) { return Sixth * (a.*rate + 2 * (b.*rate + c.*rate) + d.*rate); };
    return {state.Time + dt, state.Position + mean(&Derivative::DeltaPos) * dt,
            state.Velocity + mean(&Derivative::DeltaVel) * dt};
}

Derivative Advance(const State& state, float dt, const Accelerator& accelerator, const Derivative& derivative) {
    const State trial{state.Time, state.Position + derivative.DeltaPos * dt, state.Velocity + derivative.DeltaVel * dt};
    return {trial.Velocity, accelerator(trial, state.Time + dt)};
}

} // namespace Quandrel::Games::RK4Integrator
