#pragma once

#include "Core/Currency.h"
#include "Core/UpdatedField.h"
#include "Quandrel.Core/Time/DateTime.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <optional>
#include <string_view>

namespace Quandrel::Games::Vtx {

/// A streak of `Target` wins adds `Bonus` power points to each portion of a power pack.
struct WinStreakLevel {
    int Bonus = 0;
    int Target = 0;

    bool operator==(const WinStreakLevel&) const = default;
};

/// Protects the streak in matches that start while it lasts.
struct WinStreakActiveShield {
    static constexpr std::string_view Sku = "SS01";

    TimeSpan Duration;
    std::optional<DateTime> EndTime;
    HardCcy Price;

    bool operator==(const WinStreakActiveShield&) const = default;
};

struct WinStreakUpdate {
    UpdatedField<int> Bonus;
    bool IsProtected = false;
    UpdatedField<int> Progress;
};

/// A running win-streak event; its levels and shield are those configured on the day it started.
struct WinStreakActiveEvent {
    DateTime EndTime;
    bool IsMatchInProgress = false;
    bool IsMatchProtected = false;
    WinStreakLevel Level1;
    WinStreakLevel Level2;
    WinStreakLevel Level3;
    int MaxProgress = 0;
    int Progress = 0;
    int ResetCount = 0;
    WinStreakActiveShield Shield;
    DateTime StartTime;
    int StreaksSaved = 0; ///< Losses absorbed since the shield was last activated.

    /// The highest level reached, or one without bonus or target.
    WinStreakLevel CurLevel() const;

    /// Counts a match that was left without a result as lost.
    void StartNewSession();
    void StartMatch();
    WinStreakUpdate MatchWon();
    WinStreakUpdate MatchLost();

    /// Restarts the shield's full duration and gives its end.
    DateTime ActivateShield();

    bool operator==(const WinStreakActiveEvent&) const = default;

private:
    WinStreakUpdate UpdateProgres(bool isProtected, int progress);
};

using IReadonlyWinStreakActiveEvent = WinStreakActiveEvent;
using IReadonlyWinStreakActiveShield = WinStreakActiveShield;

} // namespace Quandrel::Games::Vtx
