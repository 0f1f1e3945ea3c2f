#pragma once

#include "Application/StarLeague/Leaderboards.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx {

/// A fetched board as the player is shown it. Its rows stay where the fetched boards are kept, shared and never changed, and
/// what differs for this player lies over them: where each row stood at the fetch before, and the player's own card.
class ShownLeaderboard {
public:
    /// One row as shown.
    struct Row {
        const LeaderboardEntry& Entry;
        /// The position at the fetch before.
        std::optional<int> PrevPosition;

        LeaderboardPosDirection PositionDirection() const {
            using enum LeaderboardPosDirection;

            const std::optional<int> position = Entry.Position;
            if (!position) {
                return PrevPosition ? Down : None;
            }
            if (position == PrevPosition) {
                return NoChange;
            }
            return !PrevPosition || *position < *PrevPosition ? Up : Down;
        }
    };

    /// `prevPositions` holds one for each of the board's rows, and `user` the player's own card with its position before,
    /// which also takes the place of their row.
    ShownLeaderboard(std::shared_ptr<const Leaderboard> fetched, LeaderboardEntry user,
                     std::vector<std::optional<int>> prevPositions);

    std::size_t Size() const { return prevPositions.size(); }
    /// In the board's order.
    auto Rows() const {
        return std::views::iota(std::size_t{0}, Size()) | std::views::transform([this](std::size_t i) { return RowAt(i); });
    }

    const LeaderboardEntry& User() const { return user; }
    /// The row of that player, or null.
    const LeaderboardEntry* TryFind(const std::string& userId) const;

private:
    Row RowAt(std::size_t index) const {
        return index == ownRow ? Row{user, user.PrevPosition} : Row{fetched->Entries[index], prevPositions[index]};
    }

    static constexpr auto NoRow = static_cast<std::size_t>(-1);

    std::shared_ptr<const Leaderboard> fetched;
    LeaderboardEntry user;
    std::vector<std::optional<int>> prevPositions;
    /// Where the player's own card takes the place of their row, if anywhere.
    std::size_t ownRow = NoRow;
};

/// A competition's board as the player is shown it, with its terms as fetched.
class ShownCompetition : public ShownLeaderboard {
public:
    ShownCompetition(std::shared_ptr<const LeaderboardCompetition> fetched, LeaderboardEntry user,
                     std::vector<std::optional<int>> prevPositions);

    /// Its id, prizes and end, and the player's row as the service gave it.
    const LeaderboardCompetition& Terms() const { return *terms; }

private:
    std::shared_ptr<const LeaderboardCompetition> terms;
};

} // namespace Quandrel::Games::Vtx
