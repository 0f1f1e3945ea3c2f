#pragma once

#include "Presentation/Controls/Timers/Timers.h"

namespace Quandrel::Games::Vtx::Screens::WinStreak {

using IWinStreakTimerSprites = ITimerLargeSprites;
using WinStreakTimerModel = TimerLargeModel;

/// The time until a win-streak offer ends, on a pill.
class WinStreakTimer final : public TimerLarge {
public:
    static Ref<WinStreakTimer> Create(CreateArgs args, const WinStreakTimerModel& model);
};

} // namespace Quandrel::Games::Vtx::Screens::WinStreak
