/*
 * Supplies the 13 power levels in ascending order from one static table, built on the first call
 * and shared by later ones, so the returned span stays valid until the program ends.
 */
#include "Core/Currency.h"
#include "Domain.Static/Generated/Tables.h"
#include "Domain.Static/Models/PowerLevel.h"

#include <span>

namespace Quandrel::Games::Vtx {

// Neighbouring rows repeat each other's numbers and must change together. Level 2 covers 10 to 24
// because level 3 has the threshold 25, and its next cost of 1100 is level 3's own cost. The last
// row ends the chain with a single-point range and a next cost of 0.
std::span<const PowerLevel> PowerLevelData::All() {
    // clang-format off
    static const PowerLevel rows[] = {
        // Level, threshold, power points, cost, next cost, last, first
        { 1,   0, {0, 9},     SoftCcy(0),    SoftCcy(900),  false, true},
        { 2,  10, {10, 24},   SoftCcy(900),  SoftCcy(1100), false, false},
        { 3,  25, {25, 39},   SoftCcy(1100), SoftCcy(1400), false, false},
        { 4,  40, {40, 59},   SoftCcy(1400), SoftCcy(1600), false, false},
        { 5,  60, {60, 84},   SoftCcy(1600), SoftCcy(1800), false, false},
        { 6,  85, {85, 109},  SoftCcy(1800), SoftCcy(2000), false, false},
        { 7, 110, {110, 134}, SoftCcy(2000), SoftCcy(2200), false, false},
        { 8, 135, {135, 159}, SoftCcy(2200), SoftCcy(2400), false, false},
        { 9, 160, {160, 184}, SoftCcy(2400), SoftCcy(2500), false, false},
        {10, 185, {185, 209}, SoftCcy(2500), SoftCcy(2700), false, false},
        {11, 210, {210, 234}, SoftCcy(2700), SoftCcy(2800), false, false},
        {12, 235, {235, 259}, SoftCcy(2800), SoftCcy(3000), false, false},
        {13, 260, {260, 260}, SoftCcy(3000), SoftCcy(0),    true,  false},
    };
    // clang-format on
    return rows;
}

} // namespace Quandrel::Games::Vtx
