/*
 * Answers small questions from board data alone: who is online, the newest badge, a tier's prize,
 * a past position.
 */
#include "Application/StarLeague/Leaderboards.h"

#include "Quandrel.Core/Time/Clock.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <algorithm>

namespace Quandrel::Games::Vtx {

bool SocialProfile::IsOnline() const {
    return UtcClock::Now() - LastMatch < TimeSpan::FromMinutes(15);
}

std::optional<int> SocialProfile::MaxSeasonBadgeNumber() const {
    // The maximum of an empty range is undefined, so no badges gives no number.
    return SeasonBadges.empty() ? std::nullopt : std::optional(std::ranges::max(SeasonBadges));
}

CompetitionPrize CompetitionPrizes::operator[](StarLeaguePrizeTier tier) const {
    switch (tier) {
    case StarLeaguePrizeTier::First: return First;
    case StarLeaguePrizeTier::Second: return Second;
    case StarLeaguePrizeTier::Third: return Third;
    default: return {};
    }
}

const HistoricLeaderboard::Entry* HistoricLeaderboard::TryFind(const std::string& userId) const {
    // The local player is held apart from `Entries`, so they are found even when not among the
    // leaders.
    if (User.UserId == userId) {
        return &User;
    }
    const auto entry = Entries.find(userId);
    return entry == Entries.end() ? nullptr : &entry->second;
}

} // namespace Quandrel::Games::Vtx
