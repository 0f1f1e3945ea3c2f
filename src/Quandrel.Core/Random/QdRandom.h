#pragma once

#include "Quandrel.Core/Math/Intervals.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

/// The game's one source of random numbers. Each thread has its own generator.
namespace Quandrel::QdRandom {

/// Makes the calling thread's draws repeatable, in every build.
void Seed(std::uint64_t seed);

/// Equal bounds give that value; reversed ones throw std::out_of_range.
int Range(int minInc, int maxExc);
float Range(float minInc, float maxExc);
float Range(FClosedInterval interval);

/// Both ends are included.
int Range(IClosedInterval interval);

bool Bool();
bool Bool(double probability);

/// 1 or -1
int Sign();

/// A version 4 UUID in its usual text form. It follows the seed, so it identifies but keeps no secret.
std::string NewGuid();

template <class T>
T Choose(T a, T b) {
    return Bool() ? a : b;
}

template <class List>
void Shuffle(List& values) {
    const auto count = static_cast<int>(std::size(values));
    for (int i = 0; i < count - 1; ++i) {
        if (const int j = Range(i, count); j != i) {
            std::iter_swap(std::begin(values) + i, std::begin(values) + j);
        }
    }
}

} // namespace Quandrel::QdRandom
