/*
 * Reads a character's per-level attributes and its draw weight for a pack.
 */
#include "Domain.Static/Models/Character.h"

#include "Quandrel.Core/Errors/Exceptions.h"

#include <fmt/format.h>

namespace Quandrel::Games::Vtx {

// Only the Number of the power level is used. Numbers start at 1 and rows at 0, so power level 3
// reads Powers[2].
const PowerAttributes& Character::operator[](const PowerLevel& powerLevel) const {
    if (powerLevel.Number < 1 || powerLevel.Number > std::ssize(Powers)) {
        throw AssertionFailedException(
            fmt::format("The requested PowerLevel {} exceeds the powerAttributes bounds.", powerLevel.Number));
    }
    return Powers[powerLevel.Number - 1];
}

int Character::GetWeightFor(PowerPackType type) const {
    switch (type) {
    case PowerPackType::PP02: return Weights[1];
    case PowerPackType::PP03: return Weights[2];
    case PowerPackType::PP04: return Weights[3];
    // PP01 lands here, as does a value outside the enumeration.
    default: return Weights[0];
    }
}

} // namespace Quandrel::Games::Vtx
