#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"

#include <optional>

namespace Quandrel::Games::Vtx {

/// The stock animations of a control. Times are in seconds.
inline namespace TweenExtensions {

/// Give `Time`, or both `Time1` and `Time2`.
struct BounceOptions {
    std::optional<float> Time;
    float Delay = 0;
    std::optional<float> Time1; ///< Up to the apex; else three quarters of `Time`.
    std::optional<float> Time2; ///< Back from it; else the last quarter.
    float Scale1 = 1.1f;
    float Scale2 = 1;
    Ease::Function EaseIn = Ease::Linear;
    Action OnApex;
};

/// Rocks the control, less each time, and leaves it at the angle it had.
IPromise<> HappyJiggle(Ref<Control> control, std::optional<Pivot> pivot = {});

/// Grows to `scale` and returns, `loops` times; each way takes `time`.
IPromise<> Pulse(const Ref<Control>& control, float time, float scale, int loops);

/// Scales past the target and settles on it.
IPromise<> ScaleTo_WithBounce(Ref<Control> control, BounceOptions options);

} // namespace TweenExtensions

} // namespace Quandrel::Games::Vtx
