/*
 * Sets one bit per season in an int and reads the bits back, so seasons that go through both come
 * out sorted and without duplicates.
 */
#include "Infrastructure/GameService/SeasonBadgesBitMask.h"

namespace Quandrel::Games::Vtx::Infrastructure::GameService::SeasonBadgesBitMask {

namespace {

int BitOf(int season) {
    // Season 2 gives 1 << 1 = 2, and season 31 gives 1 << 30, just below the sign bit.
    return 1 << (season - 1);
}

} // namespace

int Encode(std::span<const int> seasonNumbers) {
    int mask = 0;
    for (const int season : seasonNumbers) {
        if (season >= MinSeasonNumber && season <= MaxSeasonNumber) {
            mask |= BitOf(season);
        }
    }
    return mask;
}

std::vector<int> Decode(int mask) {
    std::vector<int> seasons;
    for (int season = MinSeasonNumber; season <= MaxSeasonNumber; ++season) {
        if ((mask & BitOf(season)) != 0) {
            seasons.push_back(season);
        }
    }
    return seasons;
}

} // namespace Quandrel::Games::Vtx::Infrastructure::GameService::SeasonBadgesBitMask
