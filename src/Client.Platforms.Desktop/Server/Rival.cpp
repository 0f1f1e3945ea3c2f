/*
 * Works out the league's computer players by calculation alone. Draw turns a rival's number, a
 * trait and an occasion into a repeatable fraction, and Pick turns that into a whole number. One
 * such draw fixes keenness, which then drives points, level, streak, badges and how often the
 * rival plays. LastSession rounds the time down to the latest session, so points move in steps
 * rather than with every query.
 */
#include "Client.Platforms.Desktop/Server/Rival.h"

#include "Client.Platforms.Desktop/Server/LeagueCalendar.h"
#include "Client.Platforms.Desktop/Server/RivalNames.h"
#include "Core/Ids.h"
#include "Domain.Static/Generated/Tables.h"
#include "Domain.Static/Models/Avatar.h"
#include "Domain.Static/Models/Level.h"
#include "Infrastructure/GameService/SeasonBadgesBitMask.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace Quandrel::Games::Vtx::Desktop {

namespace {

/// What the keenest rival scores in an average week: some seventy wins.
constexpr double BestWeek = 1200;
constexpr int StarPointsPerMatch = 13;

/// Spreads neighbouring numbers over the whole range.
std::uint64_t Scramble(std::uint64_t bits) {
    // Adding 1 keeps an input of 0, such as the first rival's number, from staying 0 in the first
    // round. Overflow simply wraps, and the shift brings the well-mixed high bits down to the low
    // ones.
    constexpr std::uint64_t GoldenRatio = 0x9e3779b97f4a7c15;
    for (int round = 0; round < 3; ++round) {
        bits = (bits + 1) * GoldenRatio;
        bits ^= bits >> 32U;
    }
    return bits;
}

} // namespace

const std::vector<Rival>& Rival::All() {
    // A rival's number is its place in RivalNames, so inserting or reordering names changes the
    // user ids and traits of those that move.
    static const std::vector<Rival> rivals = [] {
        std::vector<Rival> made;
        made.reserve(RivalNames.size());
        for (const std::string_view name : RivalNames) {
            made.push_back({static_cast<int>(made.size()), name});
        }
        return made;
    }();
    return rivals;
}

// Draw reads number, so keenness must be initialised after it. Draws of 0, 0.5 and nearly 1 give
// about 1, 0.14 and 0.02.
Rival::Rival(int number, std::string_view name) : number(number), name(name), keenness(std::exp(-4 * Draw(Trait::Standing))) {}

std::string Rival::UserId() const {
    return "rival-" + std::to_string(number);
}

// The share of the week played is raised to a power from 0.6 up to 1.1, so halfway through a rival
// has between about 66 and 47 percent of its final score.
int Rival::PointsIn(int competitionId, DateTime now) const {
    const TimeSpan played = now >= LeagueCalendar::EndOf(competitionId)
                                ? LeagueCalendar::Week
                                : LastSession(now) - LeagueCalendar::StartOf(competitionId);
    // Covers a week yet to start, and a rival whose latest session was before this one began.
    if (played <= TimeSpan::Zero) {
        return 0;
    }

    // Some start the week fast and some finish it fast, so places change as it goes on.
    const double share = std::pow(played.TotalSeconds() / LeagueCalendar::Week.TotalSeconds(), 0.6 + 0.5 * Draw(Trait::Habit));
    const double form = 0.6 + 0.8 * Draw(Trait::Form, competitionId);
    // Rounding up gives at least one point to whoever has played. Keenness 0.1 with form 1 makes
    // 120 points in a full week.
    return static_cast<int>(std::ceil(BestWeek * keenness * form * share));
}

Contracts::SocialProfileDto Rival::Card(Contracts::StarLeagueProfileDto record, int firstCompetitionId, DateTime now) const {
    const auto levels = LevelData::All();
    const auto avatars = AvatarData::All();
    const int characterCount = std::to_underlying(CharacterId::Cho);

    // Can pass 1 for a keen rival. With a top index of 100, a progress of 1.1 reaches 110: the
    // level stops at 100 and the other 10 become LegendStatus.
    const double progress = std::sqrt(keenness) * (0.7 + 0.45 * Draw(Trait::Level));
    const int topIndex = static_cast<int>(levels.size()) - 1;
    const int reached = static_cast<int>(progress * topIndex);
    const Level& level = levels[std::min(reached, topIndex)];
    // Follows the points, so the two rise together: level 10 with 130 points makes 50 matches.
    // Worked out here because record is moved into the card below.
    const int matches = 4 * level.Number + record.AllTimePoints / StarPointsPerMatch;
    const int today = static_cast<int>(LastSession(now).Ticks() / TimeSpan::TicksPerDay);

    return {.AvatarId = std::to_underlying(avatars[Pick(Trait::Avatar, static_cast<int>(avatars.size()))].Id),
            .CurWinStreak = Pick(Trait::Streak, 3 + static_cast<int>(12 * keenness), today),
            .FavouritePlayer = std::to_underlying(CharacterId::Marva) + Pick(Trait::Favourite, characterCount),
            .IsVip = Draw(Trait::Vip) < 0.1 + 0.5 * keenness,
            .LastMatch = LastSession(now),
            .League = level.LeagueNum,
            .LegendStatus = std::max(0, reached - topIndex),
            .Level = level.Number,
            .MatchesPlayed = matches,
            .Name = std::string(name),
            .PlayerSince = LeagueCalendar::StartOf(firstCompetitionId).AddDays(-level.Number - Pick(Trait::Joined, 200)),
            .PointsLost = static_cast<int>(matches * (6 - 2 * keenness)),
            .PointsWon = static_cast<int>(matches * (6 + 3 * keenness)),
            .SeasonBadgesBM = SeasonBadges(),
            .StarLeague = std::move(record),
            .UserId = UserId()};
}

// Each part is scrambled in before the next is added, so reordering the traits would change every
// rival. The top 53 bits fit a double exactly, which keeps the result below 1.
double Rival::Draw(Trait trait, int occasion) const {
    const std::uint64_t bits = Scramble(Scramble(Scramble(number) + std::to_underlying(trait)) + occasion);
    return std::ldexp(static_cast<double>(bits >> 11U), -53);
}

// As Draw stays below 1, the result runs from 0 to count - 1.
int Rival::Pick(Trait trait, int count, int occasion) const {
    return static_cast<int>(Draw(trait, occasion) * count);
}

DateTime Rival::LastSession(DateTime now) const {
    // From one hour at keenness 1 to nearly eight at the low end. The phase keeps rivals from all
    // playing at once: with four hours and a phase of one, 10:30 goes back to 7:00.
    const std::int64_t interval = TimeSpan::FromHours(8 - 7 * keenness).Ticks();
    const auto phase = static_cast<std::int64_t>(Draw(Trait::Phase) * static_cast<double>(interval));
    return now - TimeSpan::FromTicks((now.Ticks() + phase) % interval);
}

int Rival::SeasonBadges() const {
    namespace Badges = Infrastructure::GameService::SeasonBadgesBitMask;
    constexpr int LatestSeason = 8;

    std::vector<int> seasons;
    for (int season = Badges::MinSeasonNumber; season <= LatestSeason; ++season) {
        // Each season has its own draw, so a rival of keenness 0.5 holds each badge with a chance
        // of 30 percent.
        if (Draw(Trait::Badges, season) < 0.6 * keenness) {
            seasons.push_back(season);
        }
    }
    return Badges::Encode(seasons);
}

} // namespace Quandrel::Games::Vtx::Desktop
