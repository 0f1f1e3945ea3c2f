#pragma once

#include "Core/Currency.h"
#include "Domain/Events/WinStreakActiveEvent.h"
#include "Quandrel.Core/Time/DateTime.h"
#include "Quandrel.Core/Time/TimeSpan.h"

namespace Quandrel::Games::Vtx {

/// What one match did to the win streak.
struct WinStreakUpdateSummary : WinStreakUpdate {
    WinStreakLevel Level1;
    WinStreakLevel Level2;
    WinStreakLevel Level3;
};

/// The streak as it is shown beside a power pack that it has added to.
struct WinStreakRewardStatus {
    int Bonus = 0;
    int Progress = 0;
    int Target1 = 0;
    int Target2 = 0;
    int Target3 = 0;
};

struct WinStreakEventStatusSummary {
    struct ShieldSnapshot {
        /// Its whole duration still fits before the event ends.
        bool AvailableToPurchase = false;
        TimeSpan Duration;
        DateTime EndTime;
        bool IsActive = false;
        HardCcy Price;
    };

    bool IsActive = false;
    int Bonus = 0;
    DateTime EndTime;
    WinStreakLevel Level1;
    WinStreakLevel Level2;
    WinStreakLevel Level3;
    int Progress = 0;
    ShieldSnapshot Shield;
};

} // namespace Quandrel::Games::Vtx
