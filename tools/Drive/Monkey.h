#pragma once

#include "Drive/ControlTree.h"
#include "Drive/HeadlessGame.h"

#include <string>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx::Drive {

/// Taps and drags at random, mostly on what listens. It chooses each touch once the screens have settled and what listens
/// on them has stopped changing, with draws of its own, so that it touches the same things in the same order whether a
/// screen, or the rows that it makes once open, take one frame or three to arrive.
class Monkey {
public:
    /// `onTouch` is told what each touch was, and where. `haste` is the share of touches that do not wait for the screens
    /// to settle, which is how taps come to land on a screen that is still on its way, or on the one that it replaces.
    explicit Monkey(HeadlessGame& game, Callback<void(const std::string&)> onTouch = {}, double haste = 0)
        : game(game), onTouch(std::move(onTouch)), haste(haste) {}

    /// For that many seconds of the driver's time, which leaves out the frames of screens on their way. Throws when no
    /// handler has run for a minute of game time.
    void Run(double seconds);

    /// One tap or drag, and a short pause. Throws likewise.
    void Act();

private:
    /// Gives the seconds that the touch takes. It is aimed at one of the listeners, or anywhere.
    double Touch(Dice& dice, const std::vector<VisibleControl>& listeners);
    /// Runs frames until the screens have settled and the listeners are those of the frame before, for at most a second
    /// (and the settling patience), and gives them: a screen that has opened may still be making its rows or its strip
    /// over frames, and a player touches what has arrived.
    std::vector<VisibleControl> SteadyListeners();
    static Engine::Vector2 AnyPoint(Dice& dice);

    HeadlessGame& game;
    Callback<void(const std::string&)> onTouch;
    double haste;
    double secondsUnheard = 0;
};

} // namespace Quandrel::Games::Vtx::Drive
