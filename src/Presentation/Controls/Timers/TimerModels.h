#pragma once

#include "Quandrel.Core/Lifetime/Callback.h"
#include "Quandrel.Core/Time/Clock.h"

namespace Quandrel::Games::Vtx {

/// Tells a timer, each time it is asked, how much time is left.
using TimeLeft = Callback<TimeSpan()>;
using ICountdownModel = TimeLeft;
using IShortTimerModel = TimeLeft;

inline TimeLeft TimeUntil(DateTime end) {
    return [end] { return end - UtcClock::Now(); };
}

struct SeasonTimerModel {
    bool IsFinalSeason = false;
    DateTime RefreshTime;

    TimeSpan RefreshTimeSpan() const { return RefreshTime - UtcClock::Now(); }
};

struct TimerLargeModel {
    DateTime EndTime;

    TimeSpan EndTimeSpan() const { return EndTime - UtcClock::Now(); }
};

using EventTimerModel = TimerLargeModel;

} // namespace Quandrel::Games::Vtx
