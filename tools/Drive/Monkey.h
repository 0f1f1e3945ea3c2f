#pragma once

#include "Drive/HeadlessGame.h"

#include <string>
#include <utility>

namespace Quandrel::Games::Vtx::Drive {

/// Taps and drags at random, mostly on what listens.
class Monkey {
public:
    /// `onTouch` is told what each touch was, and where.
    explicit Monkey(HeadlessGame& game, Callback<void(const std::string&)> onTouch = {})
        : game(game), onTouch(std::move(onTouch)) {}

    /// Throws when no handler has run for a minute of this monkey's time.
    void Run(double seconds);

    /// One tap or drag, and a short pause. Throws likewise.
    void Act();

private:
    void Touch();
    Engine::Vector2 AnyListener();
    Engine::Vector2 AnyPoint();
    float Fraction();

    HeadlessGame& game;
    Callback<void(const std::string&)> onTouch;
    double secondsUnheard = 0;
};

} // namespace Quandrel::Games::Vtx::Drive
