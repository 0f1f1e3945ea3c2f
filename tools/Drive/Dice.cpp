/*
 * Derives a random generator from a seed and an action number, so that equal pairs give equal
 * draws.
 */
#include "Drive/Dice.h"

namespace Quandrel::Games::Vtx::Drive {

Dice::Dice(std::uint64_t seed, std::uint64_t action) {
    const auto low = [](std::uint64_t value) { return static_cast<std::uint32_t>(value); };
    const auto high = [](std::uint64_t value) { return static_cast<std::uint32_t>(value >> 32); };
    // A seed_seq keeps only 32 bits of each value, so both numbers are passed in halves.
    std::seed_seq sequence{low(seed), high(seed), low(action), high(action)};
    generator.seed(sequence);
}

bool Dice::Chance(double probability) {
    return std::bernoulli_distribution(probability)(generator);
}

int Dice::Between(int least, int most) {
    // Both ends can come up.
    return std::uniform_int_distribution(least, most)(generator);
}

float Dice::Fraction() {
    return std::uniform_real_distribution<float>()(generator);
}

std::size_t Dice::Index(std::size_t count) {
    // Needs a count of at least 1, since zero would wrap around to the largest size_t.
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(generator);
}

} // namespace Quandrel::Games::Vtx::Drive
