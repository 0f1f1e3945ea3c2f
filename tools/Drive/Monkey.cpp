#include "Drive/Monkey.h"

#include "Drive/ControlTree.h"
#include "Engine/Input/HitTest.h"
#include "Presentation/Bases/Canvases.h"

namespace Quandrel::Games::Vtx::Drive {

using Engine::Vector2;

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
    if (!dice.Chance(haste)) {
        game.Settle();
    }
    const auto callsBefore = game.Runtime().Input().HandlerCalls();
    const double touch = Touch(dice);
    game.ActFor(touch + dice.Fraction() * LongestPause);

    const bool isHeard = game.Runtime().Input().HandlerCalls() != callsBefore;
    secondsUnheard = isHeard ? 0 : secondsUnheard + watch.Elapsed().TotalSeconds();
    if (secondsUnheard >= StuckAfter) {
        throw DriveException("No handler has run for {} s on '{}'.", StuckAfter, game.TopScreen());
    }
}

double Monkey::Touch(Dice& dice) {
    constexpr float DragShare = 0.15f;
    constexpr float BlindShare = 0.1f; // This is how it finds the dimmed area around a popup.

    const Vector2 point = dice.Fraction() < BlindShare ? AnyPoint(dice) : AnyListener(dice);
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

Vector2 Monkey::AnyListener(Dice& dice) {
    std::vector<VisibleControl> controls = VisibleControls();
    std::erase_if(controls, [](const VisibleControl& control) {
        return !control.Object->GetComponent<Engine::IPressHandler>() || !control.IsTappable();
    });
    return controls.empty() ? AnyPoint(dice) : controls[dice.Index(controls.size())].Rect.Center();
}

Vector2 Monkey::AnyPoint(Dice& dice) {
    return Vector2{dice.Fraction(), dice.Fraction()} * ReferenceResolution;
}

} // namespace Quandrel::Games::Vtx::Drive
