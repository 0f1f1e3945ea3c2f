#pragma once

#include "Core/GameDay.h"
#include "Quandrel.Core/Time/Clock.h"
#include "Quandrel.Core/Time/DateTime.h"

namespace Quandrel::Games::Vtx {

/// Remembers when the next game day begins.
struct NextDayTimer {
    DateTime ResetTime; ///< The earliest time for a new player, whose first session so begins a day.

    /// True, once, when that day has come.
    bool TryStartNewDay() {
        if (UtcClock::Now() < ResetTime) {
            return false;
        }
        ResetTime = GameDay::Tomorrow().ToUniversalTime();
        return true;
    }
};

} // namespace Quandrel::Games::Vtx
