/*
 * Runs either a single pulse as a coroutine or a loop as a routine on the control, with one flag
 * that keeps a second launch out. The control is held weakly and locked without a check, so it
 * must be alive at each call.
 */
#include "Quandrel.Games.Core.Engine/Gui/Controls/AttentionAttractor.h"

#include "Engine/Scene/Scene.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"

#include <utility>

namespace Quandrel::Games {

AttentionAttractor::AttentionAttractor(const Ref<Control>& control, float time, float scale)
    : control(control), time(time), scale(scale) {}

void AttentionAttractor::Launch(bool continuously, float interWait, std::optional<Pivot> pivot) {
    if (std::exchange(running, true)) {
        return;
    }

    control.Lock()->UpdatePivot(pivot.value_or(Pivot::MiddleCenter));
    if (continuously) {
        routine = control.Lock()->StartRoutine(Bind(this, &AttentionAttractor::StepLoop, interWait));
    } else {
        PulseOnce();
    }
}

void AttentionAttractor::Stop() {
    // A single pulse has no routine, so stopping leaves it alone and it clears the flag itself.
    if (routine) {
        control.Lock()->StopRoutine(*std::exchange(routine, std::nullopt));
        loopPulse = nullptr;
        running = false;
    }
}

IPromise<> AttentionAttractor::AttractAttention() {
    return control.Lock()->ScaleTo(time, scale, {.Looper = BackAndForth(4)});
}

IPromise<> AttentionAttractor::PulseOnce() {
    const LocalScope pulse; // it also ends when another tween replaces the pulse
    pulse->Join([this] { running = false; });

    co_await AttractAttention();
}

bool AttentionAttractor::StepLoop(float interWait) {
    // Time counts only once the pulse has ended. With a wait of 2 and frames of 0.5 seconds, the
    // fourth such step starts the next pulse; the very first pulse starts without waiting.
    if (loopPulse && loopPulse.IsFulfilled()) {
        waited += Engine::Scene::Current().DeltaTime();
    }

    if (!loopPulse || (loopPulse.IsFulfilled() && waited >= interWait)) {
        loopPulse = AttractAttention();
        waited = 0;
    }
    return true;
}

} // namespace Quandrel::Games
