/*
 * Plays at random for a given time to see whether the game stays responsive. Each round taps or
 * drags, lets the game run for a random pause and then checks whether an input handler has been
 * called. A long stretch without such a call ends the run with an exception that names the screen.
 */
#include "Drive/Command.h"
#include "Drive/ControlTree.h"
#include "Engine/Input/HitTest.h"
#include "Presentation/Bases/Canvases.h"

#include <random>

namespace Quandrel::Games::Vtx::Drive {

namespace {

using Engine::Vector2;

/// Taps and drags at random, mostly on what listens.
class Monkey {
public:
    explicit Monkey(HeadlessGame& game) : game(game) {}

    void Run(double seconds) {
        constexpr double StuckAfter = 60;
        constexpr float LongestPause = 0.6f;

        const Stopwatch total;
        Stopwatch sinceHeard;
        while (total.Elapsed().TotalSeconds() < seconds) {
            // Compared only after the pause, so a handler that runs during the pause counts as
            // well.
            const auto callsBefore = game.Runtime().Input().HandlerCalls();
            Act();
            game.RunFor(Fraction() * LongestPause);

            if (game.Runtime().Input().HandlerCalls() != callsBefore) {
                sinceHeard.Restart();
            } else if (sinceHeard.Elapsed().TotalSeconds() >= StuckAfter) {
                throw DriveException("No handler has run for {} s on '{}'.", StuckAfter, game.TopScreen());
            }
        }
    }

private:
    void Act() {
        constexpr float DragShare = 0.15f;
        constexpr float BlindShare = 0.1f; // This is how it finds the dimmed area around a popup.

        // While something listens, about 0.9 × 0.85, or 77%, of the acts are taps on a listener.
        const Vector2 point = Fraction() < BlindShare ? AnyPoint() : AnyListener();
        if (Fraction() < DragShare) {
            game.Drag(point, AnyPoint());
        } else {
            game.Tap(point);
        }
    }

    Vector2 AnyListener() {
        std::vector<VisibleControl> controls = VisibleControls();
        // The handler must sit on the control itself. IsTappable alone would also pass a panel
        // whose centre is covered by a button inside it.
        std::erase_if(controls, [](const VisibleControl& control) {
            return !control.Object->GetComponent<Engine::IPressHandler>() || !control.IsTappable();
        });
        // The fallback also keeps the modulo from dividing by zero when nothing listens.
        return controls.empty() ? AnyPoint() : controls[game.Random()() % controls.size()].Rect.Center();
    }

    Vector2 AnyPoint() { return Vector2{Fraction(), Fraction()} * ReferenceResolution; }
    float Fraction() { return std::uniform_real_distribution<float>()(game.Random()); }

    HeadlessGame& game;
};

const Command MonkeyCommand("monkey",
                            [](HeadlessGame& game, Arguments& arguments, Json&) { Monkey(game).Run(arguments.Seconds()); });

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
