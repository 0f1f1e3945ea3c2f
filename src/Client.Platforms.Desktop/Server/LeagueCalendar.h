#pragma once

#include "Quandrel.Core/Time/DateTime.h"

namespace Quandrel::Games::Vtx::Desktop {

/// Competitions run from Monday to Monday, UTC, and are numbered by their week.
namespace LeagueCalendar {

inline constexpr TimeSpan Week = TimeSpan::FromDays(7);

inline DateTime StartOf(int competitionId) {
    return DateTime::Utc(2024, 1, 1) + TimeSpan::FromTicks((competitionId - 1) * Week.Ticks());
}

inline DateTime EndOf(int competitionId) {
    return StartOf(competitionId + 1);
}

inline int CompetitionAt(DateTime time) {
    // Ticks count from a Monday.
    return static_cast<int>(time.Ticks() / Week.Ticks() - StartOf(0).Ticks() / Week.Ticks());
}

} // namespace LeagueCalendar

} // namespace Quandrel::Games::Vtx::Desktop
