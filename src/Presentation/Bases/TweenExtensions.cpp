/*
 * Composes the stock animations from `RotateBy` and `ScaleTo`. Two of them await their steps in
 * turn, while `Pulse` returns a single looping tween.
 */
#include "Presentation/Bases/TweenExtensions.h"

#include "Quandrel.Core/Logging/QdLog.h"

namespace Quandrel::Games::Vtx::inline TweenExtensions {

IPromise<> HappyJiggle(Ref<Control> control, std::optional<Pivot> pivot) {
    co_await control->RotateBy(0.15f, -10, {.Pivot = pivot});
    // Each turn is relative, and with the first -10 they add up to zero: the control stands at
    // -10, 0, -8, 0, -4, 0. Change them in pairs.
    for (const float degrees : {10, -8, 8, -4, 4}) {
        co_await control->RotateBy(0.1f, degrees);
    }
}

IPromise<> Pulse(const Ref<Control>& control, float time, float scale, int loops) {
    // A loop is two passes, there and back, so 3 loops make 6.
    return control->ScaleTo(time, scale, {.Looper = BackAndForth(2 * loops)});
}

IPromise<> ScaleTo_WithBounce(Ref<Control> control, BounceOptions options) {
    if (!options.Time && !(options.Time1 && options.Time2)) {
        QdLog::Warning("Unable to ScaleTo_WithBounce. You must provide either time or time1 time2.");
        co_return;
    }

    const float time = options.Time.value_or(0);
    // A `Time` of 0.4 gives 0.3 up and 0.1 back, unless `Time1` or `Time2` overrides its part.
    co_await control->ScaleTo(options.Time1.value_or(0.75f * time), options.Scale1,
                              {.Delay = options.Delay, .Easing = options.EaseIn});
    options.OnApex();
    co_await control->ScaleTo(options.Time2.value_or(0.25f * time), options.Scale2, {.Easing = Ease::OutBack});
}

} // namespace Quandrel::Games::Vtx::inline TweenExtensions
