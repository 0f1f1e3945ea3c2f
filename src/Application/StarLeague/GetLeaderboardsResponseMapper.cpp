/*
 * Builds the leaderboards response from the fetched snapshots, the boards remembered from earlier
 * and the local player's profile. The constructor gathers the profile once, and Map puts beside
 * each board the player's own row and a list of previous positions. The fetched boards are shared
 * and constant, so whatever is added goes into separate values. A board that was not fetched is
 * logged and replaced by an empty one.
 */
#include "Application/StarLeague/GetLeaderboardsResponseMapper.h"

#include "Application/Storage/StarLeagueStorage.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <utility>

namespace Quandrel::Games::Vtx {

// The profile is read here and not in Map, so a later change to it does not show in the response.
GetLeaderboardsResponseMapper::GetLeaderboardsResponseMapper(const UserProfile& profile, const std::string& userId,
                                                             const StarLeagueProfile& starLeague)
    : localProfile{
          .AvatarId = profile.SelectedAvatar(),
          .CurWinStreak = profile.Stats().WinStreak,
          .FavouritePlayer = profile.FavouriteCharacter().Id(),
          .IsVip = profile.IsVip(),
          .League = profile.League(),
          .LegendStatus = profile.LegendStatus(),
          .Level = profile.Level().Number,
          .MatchesPlayed = profile.Stats().Played,
          .Name = profile.Name(),
          .PlayerSince = profile.CreateTime(),
          .PointsLost = profile.Stats().PointsLost,
          .PointsWon = profile.Stats().PointsWon,
          .SeasonBadges = ToArrayOf(profile.Inventory().SeasonBadges(), [](const auto& badge) { return badge.SeasonNumber; }),
          .StarLeague = starLeague,
          .UserId = userId,
          .LastMatch = profile.History().TimeLastMatchPlayed(),
      } {}

GetLeaderboardsResponse GetLeaderboardsResponseMapper::Map(const CombinedLeaderboards& combined) const {
    // Snapshots must not be null, whereas Historics may be.
    const LeaderboardSnapshots& snapshots = *combined.Snapshots;
    // A named local, so that the reference below stays valid until the response is built.
    const HistoricLeaderboards none;
    const HistoricLeaderboards& historics = combined.Historics ? *combined.Historics : none;

    // The rows stay where the fetched boards are kept, which the response holds on to.
    std::shared_ptr<const Leaderboard> allTime;
    if (snapshots.AllTime) {
        // This shared pointer points at the board inside the snapshots but shares ownership of the
        // whole, so no rows are copied.
        allTime = {combined.Snapshots, &*snapshots.AllTime};
    } else {
        QdLog::Error("Leaderboards: AllTime snapshot is null.");
        // An empty board and not a null pointer, because UserOf and PrevPositionsOf read the board
        // below.
        allTime = std::make_shared<const Leaderboard>();
    }
    const HistoricLeaderboard* const allTimeBefore = snapshots.AllTime && historics.AllTime ? &*historics.AllTime : nullptr;

    std::shared_ptr<const LeaderboardCompetition> competition;
    if (snapshots.Competition) {
        competition = {combined.Snapshots, &*snapshots.Competition};
    } else {
        QdLog::Error("Leaderboards: Competition snapshot is null.");
        LeaderboardCompetition unavailable;
        // The flag tells a competition that could not be fetched from one that merely has no
        // entries.
        unavailable.IsUnavailable = true;
        competition = std::make_shared<const LeaderboardCompetition>(std::move(unavailable));
    }
    // Positions carry over only within one competition. If competition 7 is remembered and 8 is
    // fetched, the old ranks mean nothing and no history is used.
    const bool isRemembered =
        snapshots.Competition && historics.Competition && historics.Competition->CompetitionId == snapshots.Competition->Id;
    const HistoricLeaderboard* const competitionBefore = isRemembered ? &*historics.Competition : nullptr;

    return {
        .AllTime = {allTime, UserOf(*allTime, allTimeBefore), PrevPositionsOf(*allTime, allTimeBefore)},
        .Competition = {competition, UserOf(*competition, competitionBefore), PrevPositionsOf(*competition, competitionBefore)},
        .CompetitionStatus = snapshots.CompetitionStatus};
}

LeaderboardEntry GetLeaderboardsResponseMapper::UserOf(const Leaderboard& board, const HistoricLeaderboard* historic) const {
    // A copy, because the board is shared and must stay as it was fetched.
    LeaderboardEntry user = board.User;
    user.IsLocalUser = true;
    user.SocialProfile = localProfile;
    user.UserId = localProfile.UserId;
    // Without history this clears the previous position, even if the fetched row had one. The
    // other rows keep theirs.
    user.PrevPosition = historic ? historic->User.Position : std::nullopt;
    return user;
}

std::vector<std::optional<int>> GetLeaderboardsResponseMapper::PrevPositionsOf(const Leaderboard& board,
                                                                               const HistoricLeaderboard* historic) {
    // One item for each entry in the same order, so item 4 belongs to row 4.
    std::vector<std::optional<int>> positions;
    positions.reserve(board.Entries.size());
    for (const LeaderboardEntry& entry : board.Entries) {
        const auto* before = historic ? historic->TryFind(entry.UserId) : nullptr;
        // A player remembered at position 12 gets 12. One who is not remembered keeps the value
        // from the fetched row, which may be empty.
        positions.push_back(before ? before->Position : entry.PrevPosition);
    }
    return positions;
}

} // namespace Quandrel::Games::Vtx
