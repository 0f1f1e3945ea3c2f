#pragma once

#include "Drive/HeadlessGame.h"

namespace Quandrel::Games::Vtx::Drive {

/// Taps and drags at random, mostly on what listens.
class Monkey {
public:
    explicit Monkey(HeadlessGame& game) : game(game) {}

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
    double secondsUnheard = 0;
};

} // namespace Quandrel::Games::Vtx::Drive
