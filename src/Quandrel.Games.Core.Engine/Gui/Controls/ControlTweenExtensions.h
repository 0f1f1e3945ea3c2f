#pragma once

#include "Quandrel.Core/Async/Promise.h"
#include "Quandrel.Games.Core.Engine/Animation/TweenOptions.h"

namespace Quandrel::Games {

class Control;

/// Moves a control off the screen: at once, or as a "Move" tween whose distance is measured at the call.
inline namespace ControlTweenExtensions {

/// Far enough to put the control's right edge on the left edge of the screen.
float Calculate_OffScreenLeftDelta(const Ref<Control>& control);

/// Far enough to put its pivot a whole width beyond the right edge.
float Calculate_OffScreenRightDelta(const Ref<Control>& control);

Ref<Control> MoveOffScreenLeft(const Ref<Control>& control);
Ref<Control> MoveOffScreenRight(const Ref<Control>& control);
IPromise<> MoveOffScreenLeft(const Ref<Control>& control, float time, TweenOptions options = {});
IPromise<> MoveOffScreenRight(const Ref<Control>& control, float time, TweenOptions options = {});

// These move by the width of the root canvas.
Ref<Control> MoveOffscreenLeft_CanvasWidth(const Ref<Control>& control);
IPromise<> MoveOffScreenLeft_CanvasWidth(const Ref<Control>& control, float time, TweenOptions options = {});
IPromise<> MoveOffScreenRight_CanvasWidth(const Ref<Control>& control, float time, TweenOptions options = {});

} // namespace ControlTweenExtensions

inline namespace InteractionExtensions {

struct ScaleOnTapOptions {
    Ref<IScope> Scope;   ///< How long it lasts; by default as long as the control.
    Ref<Control> Target; ///< What swells; by default the control.
    float Time = 0.1f;
    float Scale = 1.1f;
    float Scale1 = 1; ///< After the release.
};

/// Lets a control swell while it is touched.
void ScaleOnTap(const Ref<Control>& control, const ScaleOnTapOptions& options = {});

} // namespace InteractionExtensions

/// Starts a control's tween when a promise is fulfilled.
namespace PromiseTweenExtension {

IPromise<> RotateBy(const IPromise<>& promise, Ref<Control> control, float time, float delta,
                    Ease::Function easing = Ease::Linear);
IPromise<> RotateTo(const IPromise<>& promise, Ref<Control> control, float time, float rotation,
                    Ease::Function easing = Ease::Linear);
IPromise<> ScaleTo(const IPromise<>& promise, Ref<Control> control, float time, float scale, float delay = 0,
                   Ease::Function easing = Ease::Linear);

/// Fulfilled as soon as the rotation has been started.
IPromise<> RotateContinuously(const IPromise<>& promise, Ref<Control> control, float degreesPerSec);

} // namespace PromiseTweenExtension

} // namespace Quandrel::Games
