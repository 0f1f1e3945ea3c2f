/*
 * Plays as a restless player. Each `Act` takes its own dice, finds the controls that can be
 * touched, taps or drags, and then waits on the driver's clock. It also adds up the time in which
 * no input handler ran, and gives up when that grows too long. `Run` repeats this until the
 * driver's clock has moved on far enough.
 */
#include "Drive/Monkey.h"

#include "Drive/ControlTree.h"
#include "Engine/Input/HitTest.h"
#include "Presentation/Bases/Canvases.h"

#include <algorithm>
#include <cmath>

namespace Quandrel::Games::Vtx::Drive {

using Engine::Vector2;

namespace {

/// The controls that hear a tap at their centre, in drawing order.
std::vector<VisibleControl> Listeners() {
    std::vector<VisibleControl> controls = VisibleControls();
    std::erase_if(controls, [](const VisibleControl& control) {
        return !control.Object->GetComponent<Engine::IPressHandler>() || !control.IsTappable();
    });
    return controls;
}

} // namespace

void Monkey::Run(double seconds) {
    for (const double end = game.SecondsActing() + seconds; game.SecondsActing() < end;) {
        Act();
    }
}

void Monkey::Act() {
    constexpr double StuckAfter = 60;
    constexpr float LongestPause = 0.6f;

    const Stopwatch watch;
    Dice dice = game.NextAction();
    const std::vector<VisibleControl> listeners = dice.Chance(haste) ? Listeners() : SteadyListeners();
    // Counted after the wait for steady listeners, so that only handlers that run from the touch
    // onwards count as an answer to it.
    const auto callsBefore = game.Runtime().Input().HandlerCalls();
    const double touch = Touch(dice, listeners);
    // The touch's own frames are part of the wait: a tap of 2/60 s with a drawn pause of 0.3 s
    // moves the moment on by about 0.33 s.
    game.ActFor(touch + dice.Fraction() * LongestPause);

    const bool isHeard = game.Runtime().Input().HandlerCalls() != callsBefore;
    // The stopwatch started before the listeners were sought, so time spent settling counts as
    // unheard too. One heard touch sets the sum back to zero.
    secondsUnheard = isHeard ? 0 : secondsUnheard + watch.Elapsed().TotalSeconds();
    if (secondsUnheard >= StuckAfter) {
        throw DriveException("No handler has run for {} s on '{}'.", StuckAfter, game.TopScreen());
    }
}

double Monkey::Touch(Dice& dice, const std::vector<VisibleControl>& listeners) {
    constexpr float DragShare = 0.15f;
    constexpr float BlindShare = 0.1f; // This is how it finds the dimmed area around a popup.

    // The draw stands before the test for an empty list, so it is made either way. An empty list
    // must end up blind, as there is nothing to index.
    const bool isBlind = dice.Fraction() < BlindShare || listeners.empty();
    const Vector2 point = isBlind ? AnyPoint(dice) : listeners[dice.Index(listeners.size())].Rect.Center();
    const bool isDrag = dice.Fraction() < DragShare;
    if (const Engine::Graphic* const hit = Engine::HitTest(ToScreenPoint(point))) {
        onTouch(fmt::format("{} {}", isDrag ? "drag" : "tap", hit->Owner().Path()));
    }

    if (isDrag) {
        game.Drag(point, AnyPoint(dice));
        return HeadlessGame::DragSeconds;
    }
    game.Tap(point);
    return HeadlessGame::TapSeconds;
}

std::vector<VisibleControl> Monkey::SteadyListeners() {
    constexpr double Patience = 1;

    game.Settle();
    std::vector<VisibleControl> listeners = Listeners();
    for (auto framesLeft = std::llround(Patience * HeadlessGame::FramesPerSecond); framesLeft > 0; --framesLeft) {
        game.Step();
        // A frame may set a screen on its way: listeners are compared only between frames where the screens have settled.
        game.Settle();
        std::vector<VisibleControl> now = Listeners();
        // Controls are compared by object and order, not by place: one that is still sliding
        // counts as the same, and the newer list is returned for its fresher rectangles.
        if (std::ranges::equal(now, listeners, {}, &VisibleControl::Object, &VisibleControl::Object)) {
            return now;
        }
        listeners = std::move(now);
    }
    return listeners;
}

Vector2 Monkey::AnyPoint(Dice& dice) {
    // Braces evaluate from left to right, so x takes the first draw and y the second.
    return Vector2{dice.Fraction(), dice.Fraction()} * ReferenceResolution;
}

} // namespace Quandrel::Games::Vtx::Drive
