/*
 * Moves controls off the sides of the screen, at once or as a tween, and chains tweens onto
 * promises. The measured moves work out the distance from the control's bounds, scale and position
 * on screen; the CanvasWidth ones shift it by the width of its topmost ancestor, wherever it
 * stands. Distances are taken at the time of the call, whereas the promise extensions start their
 * tween only when the promise before it resolves.
 */
#include "Quandrel.Games.Core.Engine/Gui/Controls/ControlTweenExtensions.h"

#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"
#include "Quandrel.Games.Core.Engine/Screen/DeviceScreen.h"

#include <string>
#include <utility>

namespace Quandrel::Games {

namespace {

// Bounds are unscaled here, so extents of 50 at a scale of 1.5 give 150. A width of zero is only
// logged, and the caller goes on with it.
float ScaledWidthOf(const Control& control, const std::string& zeroWidthWarning) {
    const float width = 2 * control.Bounds().Extents.x;
    if (width == 0) {
        QdLog::Warning(control.Name() + zeroWidthWarning + ShortNameOf(typeid(control)) + " has zero width bounds.");
    }
    return width * control.Scale().x;
}

float CanvasWidthAround(const Ref<Control>& control) {
    return control->Owner().Root().Transform().Size().x;
}

Ref<Control> Shift(const Ref<Control>& control, float distance) {
    control->SetAnchoredPosX(control->AnchoredPosX() + distance);
    return control;
}

} // namespace

float ControlTweenExtensions::Calculate_OffScreenLeftDelta(const Ref<Control>& control) {
    const float width = ScaledWidthOf(*control, ".Calculate_OffScreenLeftDelta has likely failed because the ");
    // The distance from the screen's left edge to the control's right edge. With the pivot at 0.5,
    // a width of 200 and a position of 300 it is 300 + 0.5 * 200 = 400, which takes the pivot to
    // -100 and the right edge to 0.
    return control->ScreenPos().x + (1 - control->Transform().Pivot().x) * width;
}

float ControlTweenExtensions::Calculate_OffScreenRightDelta(const Ref<Control>& control) {
    const float width = ScaledWidthOf(*control, ".Calculate_OffScreenRightDelta has likely failed because the ");
    // Counts the full width whatever the pivot: a width of 100 at position 600 on a screen of 1000
    // gives 500, which takes the pivot to 1100.
    return width + DeviceScreen::Instance()->ScreenSizeScaled.x - control->ScreenPos().x;
}

Ref<Control> ControlTweenExtensions::MoveOffScreenLeft(const Ref<Control>& control) {
    return Shift(control, -Calculate_OffScreenLeftDelta(control));
}

Ref<Control> ControlTweenExtensions::MoveOffScreenRight(const Ref<Control>& control) {
    return Shift(control, Calculate_OffScreenRightDelta(control));
}

IPromise<> ControlTweenExtensions::MoveOffScreenLeft(const Ref<Control>& control, float time, TweenOptions options) {
    // MoveBy adds the distance to the position held once any delay has passed, so moving the
    // control meanwhile moves the end point too.
    return control->MoveBy(time, {.x = -Calculate_OffScreenLeftDelta(control)}, std::move(options));
}

IPromise<> ControlTweenExtensions::MoveOffScreenRight(const Ref<Control>& control, float time, TweenOptions options) {
    return control->MoveBy(time, {.x = Calculate_OffScreenRightDelta(control)}, std::move(options));
}

Ref<Control> ControlTweenExtensions::MoveOffscreenLeft_CanvasWidth(const Ref<Control>& control) {
    return Shift(control, -CanvasWidthAround(control));
}

IPromise<> ControlTweenExtensions::MoveOffScreenLeft_CanvasWidth(const Ref<Control>& control, float time, TweenOptions options) {
    // The end point is fixed now: from 100 on a canvas of 1280 the control goes to -1180, even if
    // it is moved during a delay.
    return control->MoveTo(time, {.x = control->AnchoredPosX() - CanvasWidthAround(control)}, std::move(options));
}

IPromise<> ControlTweenExtensions::MoveOffScreenRight_CanvasWidth(const Ref<Control>& control, float time, TweenOptions options) {
    return control->MoveTo(time, {.x = control->AnchoredPosX() + CanvasWidthAround(control)}, std::move(options));
}

IPromise<> PromiseTweenExtension::RotateBy(const IPromise<>& promise, Ref<Control> control, float time, float delta,
                                           Ease::Function easing) {
    // The lambda holds the control until it has run. It returns the tween's promise, so the chain
    // waits for the tween, and stays pending if another rotation replaces it.
    return promise.Then([=] { return control->RotateBy(time, delta, {.Easing = easing}); });
}

IPromise<> PromiseTweenExtension::RotateTo(const IPromise<>& promise, Ref<Control> control, float time, float rotation,
                                           Ease::Function easing) {
    return promise.Then([=] { return control->RotateTo(time, rotation, {.Easing = easing}); });
}

IPromise<> PromiseTweenExtension::ScaleTo(const IPromise<>& promise, Ref<Control> control, float time, float scale, float delay,
                                          Ease::Function easing) {
    // The delay counts from when the promise resolves.
    return promise.Then([=] { return control->ScaleTo(time, scale, {.Delay = delay, .Easing = easing}); });
}

IPromise<> PromiseTweenExtension::RotateContinuously(const IPromise<>& promise, Ref<Control> control, float degreesPerSec) {
    // Nothing is returned from the lambda, so the chain goes on without waiting for a rotation
    // that has no end.
    return promise.Then([=] { control->RotateContinuously(degreesPerSec); });
}

} // namespace Quandrel::Games
