/*
 * Slides a control in from the left or right edge to its laid-out place; both directions share one
 * helper and differ only in the function that moves the control away.
 */
#include "Presentation/Controls/Effects/SlideIn.h"

#include "Quandrel.Games.Core.Engine/Gui/Controls/ControlTweenExtensions.h"

namespace Quandrel::Games::Vtx {

namespace {

IPromise<> SlideIn(const Ref<Control>& control, Ref<Control> (*moveOffScreen)(const Ref<Control>&), SlideInOptions options) {
    // Read before `moveOffScreen` changes it, as this is where the slide must end.
    const float restX = control->AnchoredPosX();
    control->Enable();
    return moveOffScreen(control)->MoveTo(options.Time, {.x = restX}, {.Delay = options.Delay, .Easing = options.Easing});
}

} // namespace

IPromise<> SlideInFromLeft(const Ref<Control>& control, SlideInOptions options) {
    return SlideIn(control, MoveOffScreenLeft, options);
}

IPromise<> SlideInFromRight(const Ref<Control>& control, SlideInOptions options) {
    return SlideIn(control, MoveOffScreenRight, options);
}

} // namespace Quandrel::Games::Vtx
