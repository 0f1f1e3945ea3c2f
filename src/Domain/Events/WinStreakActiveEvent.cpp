/*
 * Tracks a streak of wins, the bonus level it has reached and the shield that can save it.
 * StartMatch settles whether the match is protected, and its win or loss uses that protection up.
 */
#include "Domain/Events/WinStreakActiveEvent.h"

#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Time/Clock.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

/// A shield that ran out while the match was loading still covers it.
constexpr TimeSpan ShieldGraceTime = TimeSpan::FromSeconds(10);

} // namespace

WinStreakLevel WinStreakActiveEvent::CurLevel() const {
    // Highest first, so the first target reached is the best one; this relies on targets rising
    // from Level1 to Level3.
    for (const WinStreakLevel& level : {Level3, Level2, Level1}) {
        if (Progress >= level.Target) {
            return level;
        }
    }
    return {};
}

void WinStreakActiveEvent::StartNewSession() {
    // A match still open at a new session counts as lost, though its protection can save the
    // streak.
    if (IsMatchInProgress) {
        MatchLost();
    }
    IsMatchProtected = false;
}

void WinStreakActiveEvent::StartMatch() {
    IsMatchInProgress = true;
    // Without an end time this is false, as an empty optional compares below any date.
    IsMatchProtected = Shield.EndTime > UtcClock::Now() - ShieldGraceTime;
}

WinStreakUpdate WinStreakActiveEvent::MatchWon() {
    IsMatchInProgress = false;
    return UpdateProgres(std::exchange(IsMatchProtected, false), SaturatingAdd(Progress, 1));
}

WinStreakUpdate WinStreakActiveEvent::MatchLost() {
    IsMatchInProgress = false;
    if (std::exchange(IsMatchProtected, false)) {
        StreaksSaved = SaturatingAdd(StreaksSaved, 1);
        return UpdateProgres(true, Progress);
    }

    ResetCount = SaturatingAdd(ResetCount, 1);
    return UpdateProgres(false, 0);
}

DateTime WinStreakActiveEvent::ActivateShield() {
    StreaksSaved = 0;
    Shield.EndTime = UtcClock::Now() + Shield.Duration;
    return *Shield.EndTime;
}

WinStreakUpdate WinStreakActiveEvent::UpdateProgres(bool isProtected, int progress) {
    // Must be read before Progress changes, because CurLevel depends on it.
    const int oldBonus = CurLevel().Bonus;
    const int oldProgress = std::exchange(Progress, progress);
    MaxProgress = std::max(MaxProgress, progress);
    return {.Bonus = {oldBonus, CurLevel().Bonus}, .IsProtected = isProtected, .Progress = {oldProgress, progress}};
}

} // namespace Quandrel::Games::Vtx
