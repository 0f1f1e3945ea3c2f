/*
 * Supplies the 30 trophy ranks in ascending order as a span over one static table. The rows are
 * built on the first call and live until the program ends, so callers can keep the span but cannot
 * change the rows through it.
 */
#include "Core/Currency.h"
#include "Domain.Static/Generated/Tables.h"
#include "Domain.Static/Models/Rank.h"

#include <span>

namespace Quandrel::Games::Vtx {

// The trophy ranges leave no gap or overlap: each threshold equals the start of its own range, and
// each range ends one below the next threshold. Rank 1 covers 5 trophies, ranks 2 to 29 cover 15
// each, and rank 30 holds just its threshold of 425. The opponent's lower bound climbs from 1.0 to
// 11.0, while the upper bound stops at 13.0 from rank 25 on, which is the highest level in
// PowerLevelData. The two flags at the end stand in the reverse order of those in PowerLevelData,
// so rows can't be copied across by position.
std::span<const Rank> RankData::All() {
    // clang-format off
    static const Rank rows[] = {
        // Rank, trophies, threshold, reward, opponent's power levels, first, last
        { 1, {0, 4},       0, SoftCcy(250), {1.0f, 1.0f},      true,  false},
        { 2, {5, 19},      5, SoftCcy(250), {1.483f, 3.09f},   false, false},
        { 3, {20, 34},    20, SoftCcy(250), {1.901f, 4.059f},  false, false},
        { 4, {35, 49},    35, SoftCcy(250), {2.298f, 4.824f},  false, false},
        { 5, {50, 64},    50, SoftCcy(250), {2.681f, 5.479f},  false, false},
        { 6, {65, 79},    65, SoftCcy(250), {3.055f, 6.064f},  false, false},
        { 7, {80, 94},    80, SoftCcy(250), {3.422f, 6.598f},  false, false},
        { 8, {95, 109},   95, SoftCcy(250), {3.782f, 7.094f},  false, false},
        { 9, {110, 124}, 110, SoftCcy(250), {4.138f, 7.558f},  false, false},
        {10, {125, 139}, 125, SoftCcy(250), {4.489f, 7.997f},  false, false},
        {11, {140, 154}, 140, SoftCcy(250), {4.836f, 8.414f},  false, false},
        {12, {155, 169}, 155, SoftCcy(250), {5.179f, 8.813f},  false, false},
        {13, {170, 184}, 170, SoftCcy(250), {5.52f, 9.196f},   false, false},
        {14, {185, 199}, 185, SoftCcy(250), {5.857f, 9.565f},  false, false},
        {15, {200, 214}, 200, SoftCcy(250), {6.192f, 9.921f},  false, false},
        {16, {215, 229}, 215, SoftCcy(250), {6.525f, 10.266f}, false, false},
        {17, {230, 244}, 230, SoftCcy(250), {6.855f, 10.601f}, false, false},
        {18, {245, 259}, 245, SoftCcy(250), {7.184f, 10.927f}, false, false},
        {19, {260, 274}, 260, SoftCcy(250), {7.51f, 11.244f},  false, false},
        {20, {275, 289}, 275, SoftCcy(250), {7.835f, 11.553f}, false, false},
        {21, {290, 304}, 290, SoftCcy(250), {8.158f, 11.855f}, false, false},
        {22, {305, 319}, 305, SoftCcy(250), {8.479f, 12.15f},  false, false},
        {23, {320, 334}, 320, SoftCcy(250), {8.799f, 12.439f}, false, false},
        {24, {335, 349}, 335, SoftCcy(250), {9.117f, 12.722f}, false, false},
        {25, {350, 364}, 350, SoftCcy(250), {9.434f, 13.0f},   false, false},
        {26, {365, 379}, 365, SoftCcy(250), {9.75f, 13.0f},    false, false},
        {27, {380, 394}, 380, SoftCcy(250), {10.064f, 13.0f},  false, false},
        {28, {395, 409}, 395, SoftCcy(250), {10.377f, 13.0f},  false, false},
        {29, {410, 424}, 410, SoftCcy(250), {10.689f, 13.0f},  false, false},
        {30, {425, 425}, 425, SoftCcy(250), {11.0f, 13.0f},    false, true},
    };
    // clang-format on
    return rows;
}

} // namespace Quandrel::Games::Vtx
