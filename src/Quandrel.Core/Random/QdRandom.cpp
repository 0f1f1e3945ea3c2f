/*
 * Draws numbers, signs and identifiers from one 64-bit Mersenne Twister per thread. Ranges and
 * yes-or-no draws are scaled from NextUnit, while NewGuid takes raw generator output. The results
 * depend on the order of draws, so adding or removing one shifts those that follow under a fixed
 * seed.
 */
#include "Quandrel.Core/Random/QdRandom.h"

#include <fmt/core.h>

#include <random>
#include <stdexcept>

namespace Quandrel::QdRandom {

namespace {

std::mt19937_64& Generator() {
    // Seeded from the system on the thread's first use; Seed then replaces that state for the
    // calling thread alone.
    thread_local std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    return generator;
}

/// Uniform in [0, 1). The standard's distributions are avoided because each library computes them its own way.
double NextUnit() {
    // Keeps the top 53 bits, as many as a double holds exactly, so the largest result stays below
    // 1.
    return static_cast<double>(Generator()() >> 11U) * 0x1p-53;
}

int NextInt(std::int64_t minInc, std::int64_t maxExc) {
    if (minInc > maxExc) {
        throw std::out_of_range("The lower bound of a random range must not exceed the upper.");
    }
    // The 64-bit difference cannot overflow for int bounds. For 1 to 7, a unit of 0.5 gives 1 + 3
    // = 4 and 0.99 gives 1 + 5 = 6.
    return static_cast<int>(minInc + static_cast<std::int64_t>(NextUnit() * static_cast<double>(maxExc - minInc)));
}

} // namespace

void Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

int Range(int minInc, int maxExc) {
    return NextInt(minInc, maxExc);
}

float Range(float minInc, float maxExc) {
    return (maxExc - minInc) * static_cast<float>(NextUnit()) + minInc;
}

float Range(FClosedInterval interval) {
    return Range(interval.Min, interval.Max);
}

int Range(IClosedInterval interval) {
    // Widened before adding 1, or an upper end at the int maximum would overflow.
    return NextInt(interval.Min, std::int64_t{interval.Max} + 1);
}

bool Bool() {
    return Range(0, 2) == 0;
}

bool Bool(double probability) {
    // The strict comparison makes 0 never true and 1 always true.
    return NextUnit() < probability;
}

int Sign() {
    return Bool() ? -1 : 1;
}

std::string NewGuid() {
    // Two separate statements fix the order of the draws, which function arguments would not.
    const std::uint64_t high = Generator()();
    const std::uint64_t low = Generator()();
    // The shift by 50 leaves 14 bits, and 0x8000 sets the variant, so the fourth group runs from
    // 8000 to bfff.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32U, high >> 16U & 0xFFFFU, high & 0xFFFU,
                       0x8000U | low >> 50U, low & 0xFFFF'FFFF'FFFFU);
}

} // namespace Quandrel::QdRandom
