/*
 * Lays the local player's card and the earlier positions over a shared board without copying or
 * changing its rows. The constructor finds the player's row once, and later lookups compare
 * against that index.
 */
#include "Application/StarLeague/ShownLeaderboard.h"

#include "Quandrel.Core/Errors/Exceptions.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx {

ShownLeaderboard::ShownLeaderboard(std::shared_ptr<const Leaderboard> fetched, LeaderboardEntry user,
                                   std::vector<std::optional<int>> prevPositions)
    : fetched(std::move(fetched)), user(std::move(user)), prevPositions(std::move(prevPositions)) {
    // The parameter has been moved from by now, so the member must be read.
    const auto& rows = this->fetched->Entries;
    // `RowAt` uses one index for both lists, so their lengths must match.
    if (this->prevPositions.size() != rows.size()) {
        throw QdInvalidOperationException("A board's positions before are one for each of its rows.");
    }
    if (const auto row = std::ranges::find(rows, this->user.UserId, &LeaderboardEntry::UserId); row != rows.end()) {
        ownRow = static_cast<std::size_t>(row - rows.begin());
    }
}

const LeaderboardEntry* ShownLeaderboard::TryFind(const std::string& userId) const {
    const auto& rows = fetched->Entries;
    const auto row = std::ranges::find(rows, userId, &LeaderboardEntry::UserId);
    if (row == rows.end()) {
        return nullptr;
    }
    // When the player is not on the board, `ownRow` stays `NoRow`, which no index equals.
    return static_cast<std::size_t>(row - rows.begin()) == ownRow ? &user : &*row;
}

// The base is built first from a copy of the pointer, so moving it into `terms` afterwards is
// sound.
ShownCompetition::ShownCompetition(std::shared_ptr<const LeaderboardCompetition> fetched, LeaderboardEntry user,
                                   std::vector<std::optional<int>> prevPositions)
    : ShownLeaderboard(fetched, std::move(user), std::move(prevPositions)), terms(std::move(fetched)) {}

} // namespace Quandrel::Games::Vtx
