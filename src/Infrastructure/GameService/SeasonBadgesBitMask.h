#pragma once

#include <span>
#include <vector>

/// Packs the seasons in which a player earned a badge into one number: season n is bit n - 1.
namespace Quandrel::Games::Vtx::Infrastructure::GameService::SeasonBadgesBitMask {

inline constexpr int MinSeasonNumber = 2;
inline constexpr int MaxSeasonNumber = 31;

/// Seasons outside the range are left out.
int Encode(std::span<const int> seasonNumbers);

/// In ascending order.
std::vector<int> Decode(int mask);

} // namespace Quandrel::Games::Vtx::Infrastructure::GameService::SeasonBadgesBitMask
