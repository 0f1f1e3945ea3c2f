#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>

namespace Quandrel::Games::Vtx::Drive {

/// The draws of one of the driver's actions. Each action has a stream of its own, seeded by the run's seed and the action's
/// number, so that an action that draws more or less than in another run (because it saw a screen a frame earlier, say)
/// leaves the draws of those after it alone. The driver's draws never touch the game's.
class Dice {
public:
    Dice(std::uint64_t seed, std::uint64_t action);

    bool Chance(double probability);
    int Between(int least, int most);
    /// In [0, 1).
    float Fraction();
    /// In [0, count).
    std::size_t Index(std::size_t count);

    const auto& AnyOf(const auto& choices) { return choices[Index(std::size(choices))]; }

    /// Sixty-four random bits, such as a seed.
    std::uint64_t Draw() { return generator(); }

private:
    std::mt19937_64 generator;
};

} // namespace Quandrel::Games::Vtx::Drive
