/*
 * Turns the loaded boards into the models that the screen shows. Both lists go through the same
 * row-by-row conversion; the weekly one is then given its live state, timer, prizes and, while it
 * runs, another opening row. Once built, the lists change in place when the local player's badge
 * does.
 */
#include "Presentation/Screens/Leaderboards/LeaderboardsDataModel.h"

#include "Domain.Static/Repos/LevelRepo.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Text/Format.h"

#include <algorithm>

namespace Quandrel::Games::Vtx::Screens::Leaderboards {

namespace {

// The winning positions run from firstPosition to the prize's own threshold. The badge count and
// win streak stay at their defaults, for the caller to fill in where they apply.
CompetitionPrizeModel PrizeOf(const CompetitionPrizes& prizes, StarLeaguePrizeTier tier, int firstPosition) {
    const CompetitionPrize prize = prizes[tier];
    return {.Coins = prize.Coins.Amount,
            .Credits = prize.Credits.Amount,
            .Gems = prize.Gems.Amount,
            .PrizeTier = tier,
            .Thresholds = {firstPosition, prize.Threshold}};
}

// A list without prizes gives its rows the tier None, whatever the entry says. The local player is
// never marked online, even when the profile says so.
LeaderboardEntryModel EntryModelOf(const ShownLeaderboard::Row& row, bool displayPrize, const LevelRepo& levels) {
    const Vtx::LeaderboardEntry& entry = row.Entry;
    const Vtx::SocialProfile& profile = entry.SocialProfile;
    return {.AvatarId = profile.AvatarId,
            .Badges = {.LegendStatus = profile.LegendStatus,
                       .SeasonNumber = profile.MaxSeasonBadgeNumber(),
                       .StarBadge = StarBadgeModel{profile.StarLeague.IsWinStreak(), profile.StarLeague.CompetitionsWon}},
            .DisplayPrize = displayPrize,
            .IsGoldenLeague = levels.LeagueGroupOf(profile.Level) == LeagueGroup::Golden,
            .IsLocalUser = entry.IsLocalUser,
            .IsOnline = profile.IsOnline() && !entry.IsLocalUser,
            .IsVip = profile.IsVip,
            .League = profile.League,
            .Level = profile.Level,
            .Name = profile.Name,
            .Points = entry.Points.Value,
            .Position = entry.Position,
            .PositionDirection = row.PositionDirection(),
            .PrizeTier = displayPrize ? entry.PrizeTier : StarLeaguePrizeTier::None,
            .UserId = entry.UserId};
}

} // namespace

std::string LeaderboardEntryModel::FormatPosition(int points, std::optional<int> position) {
    // Position 12 with 0 points still gives a dash; both conditions must hold before the number is
    // formatted.
    return points > 0 && position ? Format("{0:N0}", *position) : "-";
}

// The local player's row may be held twice, as UserEntry and among Entries, so both copies must
// change or the two would show different badges.
void LeaderboardModel::UpdateLocalUserStarBadge(const StarBadgeModel& starBadge) {
    UserEntry.Badges.StarBadge = starBadge;
    for (LeaderboardEntryModel& entry : Entries) {
        if (entry.IsLocalUser) {
            entry.Badges.StarBadge = starBadge;
        }
    }
}

void LeaderboardsDataModel::UpdateLocalUserStarBadge(const StarBadgeModel& starBadge) {
    AllTime.UpdateLocalUserStarBadge(starBadge);
    Weekly.UpdateLocalUserStarBadge(starBadge);
}

LeaderboardsDataModel LeaderboardsDataModelBuilder::Build(const GetLeaderboardsResponse& res) const {
    return {.AllTime = Create_Model(res.AllTime, false), .Weekly = Create_Model_Weekly(res.Competition)};
}

LeaderboardModel LeaderboardsDataModelBuilder::Create_Model(const ShownLeaderboard& board, bool displayPrize) const {
    // Hundreds of rows: the repository is looked up once.
    const Ref<LevelRepo> levels = Resolve<LevelRepo>();
    const Vtx::LeaderboardEntry& user = board.User();
    // The user's row is made from the board's user and not searched for among the rows, so it
    // exists for a player outside the list too. Pairing it with the previous position lets its
    // direction be worked out as for other rows.
    LeaderboardModel list{.UserEntry = EntryModelOf({user, user.PrevPosition}, displayPrize, *levels)};
    list.Entries.reserve(board.Size());
    for (const ShownLeaderboard::Row& row : board.Rows()) {
        list.Entries.push_back(EntryModelOf(row, displayPrize, *levels));
    }

    const std::optional<int> position = user.Position;
    // Of 100 rows, position 40 opens the list at 40; position 150, or none, opens it at the top.
    list.ScrollToEntryNum = position && *position <= static_cast<int>(board.Size()) ? *position : 1;
    return list;
}

LeaderboardWeeklyModel LeaderboardsDataModelBuilder::Create_Model_Weekly(const ShownCompetition& shown) const {
    const LeaderboardCompetition& competition = shown.Terms();
    LeaderboardWeeklyModel weekly;
    // Assigns the base part as a whole, so it must come before HasPrizeResults and
    // ScrollToEntryNum are set below: they belong to that part and would be overwritten.
    static_cast<LeaderboardModel&>(weekly) = Create_Model(shown, true);
    weekly.IsLive = competition.IsLive();
    weekly.HasPrizeResults = !competition.IsLive();
    weekly.IsUnavailable = competition.IsUnavailable;
    // Without an end date the timer is given the present moment as its end.
    weekly.Timer = {competition.EndDate.value_or(UtcClock::Now())};

    // While there is still time, a player outside the list is shown whom to catch.
    if (weekly.IsLive) {
        const int count = static_cast<int>(weekly.Entries.size());
        // Of 100 rows, position 150 or none opens the list at row 100, where the shared code chose
        // row 1. Once the competition has ended, that choice stands.
        weekly.ScrollToEntryNum = std::min(competition.User.Position.value_or(count), count);
    }

    const CompetitionPrizes& prizes = competition.Prizes;
    weekly.Prize_First = PrizeOf(prizes, StarLeaguePrizeTier::First, 1);
    // Each tier starts one place after the tier above ends: with a first threshold of 3, second
    // prize starts at 4. The addition saturates, so a threshold at the integer limit can't
    // overflow.
    weekly.Prize_Second = PrizeOf(prizes, StarLeaguePrizeTier::Second, SaturatingAdd(prizes.First.Threshold, 1));
    weekly.Prize_Third = PrizeOf(prizes, StarLeaguePrizeTier::Third, SaturatingAdd(prizes.Second.Threshold, 1));

    const StarLeagueProfile& record = shown.User().SocialProfile.StarLeague;
    // What winning first prize would bring: a player with 2 wins is shown 3 badges, and a streak
    // of at least one win would go on.
    weekly.Prize_First.StarBadgeStatus = record.CompetitionsWon + 1;
    weekly.Prize_First.WillBeWinStreak = record.WinStreakLength > 0;
    return weekly;
}

} // namespace Quandrel::Games::Vtx::Screens::Leaderboards
