#include "Application/StarLeague/GetLeaderboardsResponseMapper.h"

#include "Application/Storage/StarLeagueStorage.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <algorithm>

namespace Quandrel::Games::Vtx {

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
    const LeaderboardSnapshots& snapshots = combined.Snapshots;
    const HistoricLeaderboards none;
    const HistoricLeaderboards& historics = combined.Historics ? *combined.Historics : none;
    GetLeaderboardsResponse response{.CompetitionStatus = snapshots.CompetitionStatus};

    if (snapshots.AllTime) {
        response.AllTime = *snapshots.AllTime;
    } else {
        QdLog::Error("Leaderboards: AllTime snapshot is null.");
    }
    Complete(response.AllTime, snapshots.AllTime && historics.AllTime ? &*historics.AllTime : nullptr);

    const bool isRemembered =
        snapshots.Competition && historics.Competition && historics.Competition->CompetitionId == snapshots.Competition->Id;
    if (snapshots.Competition) {
        response.Competition = *snapshots.Competition;
    } else {
        QdLog::Error("Leaderboards: Competition snapshot is null.");
        response.Competition.IsUnavailable = true;
    }
    Complete(response.Competition, isRemembered ? &*historics.Competition : nullptr);

    return response;
}

void GetLeaderboardsResponseMapper::Complete(Leaderboard& board, const HistoricLeaderboard* historic) const {
    board.User.IsLocalUser = true;
    board.User.SocialProfile = localProfile;
    board.User.UserId = localProfile.UserId;
    board.User.PrevPosition = historic ? historic->User.Position : std::nullopt;

    for (LeaderboardEntry& entry : board.Entries) {
        if (const auto* before = historic ? historic->TryFind(entry.UserId) : nullptr) {
            entry.PrevPosition = before->Position;
        }
    }

    const auto ownRow = std::ranges::find(board.Entries, board.User.UserId, &LeaderboardEntry::UserId);
    if (ownRow != board.Entries.end()) {
        *ownRow = board.User;
    }
}

} // namespace Quandrel::Games::Vtx
