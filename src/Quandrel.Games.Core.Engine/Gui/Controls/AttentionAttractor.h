#pragma once

#include "Engine/Scene/Component.h"
#include "Quandrel.Core/Async/Promise.h"
#include "Quandrel.Games.Core.Engine/Gui/Layout/Pivot.h"

#include <optional>

namespace Quandrel::Games {

class Control;

/// Pulses a control to catch the eye, once or until it is stopped.
class AttentionAttractor final : public Object {
public:
    /// `time` is the seconds of one leg of a pulse.
    explicit AttentionAttractor(const Ref<Control>& control, float time = 0.15f, float scale = 1.05f);

    /// Does nothing while a pulse or a loop runs. The control keeps the pivot, by default its centre.
    void Launch(bool continuously, float interWait = 2, std::optional<Pivot> pivot = {});

    /// Ends a loop. A pulse under way plays to its end, so that the control gets its scale back.
    void Stop();

    /// One pulse.
    IPromise<> AttractAttention();

private:
    IPromise<> PulseOnce();
    bool StepLoop(float interWait);

    Weak<Control> control;
    float time;
    float scale;
    bool running = false;
    std::optional<Engine::RoutineId> routine;
    IPromise<> loopPulse;
    float waited = 0; ///< Seconds since the loop's last pulse ended.
};

} // namespace Quandrel::Games
