/*
 * Checks the season challenges once, at construction, then hands out copies of a season's rows.
 * The season repo is read only for its count and is not kept.
 */
#include "Domain.Static/Repos/ChallengeRepo_Season.h"

#include "Domain.Static/Generated/ChallengeId.h"
#include "Domain.Static/Repos/Lookup.h"
#include "Domain.Static/Repos/SeasonRepo.h"
#include "Quandrel.Core/Errors/Exceptions.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

namespace Quandrel::Games::Vtx {

namespace {

// Looks for at least one row in each of slots 1 to 6, as iota leaves out the 7; several rows in
// one slot pass.
bool CoversEverySlot(const std::vector<Challenge_Season>& rows) {
    constexpr auto slots = std::views::iota(1, 7);
    return std::ranges::all_of(slots, [&](int slot) { return Lookup::Find(rows, &Challenge_Season::Slot, slot) != nullptr; });
}

} // namespace

ChallengeRepo_Season::ChallengeRepo_Season(const SeasonRepo& seasonRepo, std::span<const Challenge_Season> rows) : Repo(rows) {
    // Relies on seasons being numbered from 1 without gaps: a count of 3 checks seasons 1, 2 and
    // 3.
    for (int seasonNum = 1; seasonNum <= seasonRepo.Count(); ++seasonNum) {
        if (!CoversEverySlot(GetForSeason(seasonNum))) {
            throw AssertionFailedException(fmt::format("Season {} has incorrect number of challenges or slots.", seasonNum));
        }
    }
    // Walks the whole table, so rows of seasons beyond the count are checked too.
    for (const auto& row : rows) {
        if (row.Id == ChallengeId::win_match_as && !row.RequiredCharId) {
            throw AssertionFailedException(fmt::format("Season {} Challenge should have a RequiredCharId.", row.SeasonNum));
        }
    }
}

std::vector<Challenge_Season> ChallengeRepo_Season::GetForSeason(int seasonNum) const {
    return Lookup::Select(All(), [=](const Challenge_Season& row) { return row.SeasonNum == seasonNum; });
}

} // namespace Quandrel::Games::Vtx
