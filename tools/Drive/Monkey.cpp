#include "Drive/Monkey.h"

#include "Drive/ControlTree.h"
#include "Engine/Input/HitTest.h"
#include "Presentation/Bases/Canvases.h"

#include <random>

namespace Quandrel::Games::Vtx::Drive {

using Engine::Vector2;

void Monkey::Run(double seconds) {
    for (const Stopwatch total; total.Elapsed().TotalSeconds() < seconds;) {
        Act();
    }
}

void Monkey::Act() {
    constexpr double StuckAfter = 60;
    constexpr float LongestPause = 0.6f;

    const Stopwatch watch;
    const auto callsBefore = game.Runtime().Input().HandlerCalls();
    Touch();
    game.RunFor(Fraction() * LongestPause);

    const bool isHeard = game.Runtime().Input().HandlerCalls() != callsBefore;
    secondsUnheard = isHeard ? 0 : secondsUnheard + watch.Elapsed().TotalSeconds();
    if (secondsUnheard >= StuckAfter) {
        throw DriveException("No handler has run for {} s on '{}'.", StuckAfter, game.TopScreen());
    }
}

void Monkey::Touch() {
    constexpr float DragShare = 0.15f;
    constexpr float BlindShare = 0.1f; // This is how it finds the dimmed area around a popup.

    const Vector2 point = Fraction() < BlindShare ? AnyPoint() : AnyListener();
    const bool isDrag = Fraction() < DragShare;
    if (const Engine::Graphic* const hit = Engine::HitTest(ToScreenPoint(point))) {
        onTouch(fmt::format("{} {}", isDrag ? "drag" : "tap", hit->Owner().Path()));
    }

    if (isDrag) {
        game.Drag(point, AnyPoint());
    } else {
        game.Tap(point);
    }
}

Vector2 Monkey::AnyListener() {
    std::vector<VisibleControl> controls = VisibleControls();
    std::erase_if(controls, [](const VisibleControl& control) {
        return !control.Object->GetComponent<Engine::IPressHandler>() || !control.IsTappable();
    });
    return controls.empty() ? AnyPoint() : controls[game.Random()() % controls.size()].Rect.Center();
}

Vector2 Monkey::AnyPoint() {
    return Vector2{Fraction(), Fraction()} * ReferenceResolution;
}

float Monkey::Fraction() {
    return std::uniform_real_distribution<float>()(game.Random());
}

} // namespace Quandrel::Games::Vtx::Drive
