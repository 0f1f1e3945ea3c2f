#pragma once

#include "Presentation/Models/ProgressFraction.h"
#include "Quandrel.Core/Time/DateTime.h"

#include <optional>

namespace Quandrel::Games::Vtx {

/// The season pass at a glance.
struct SeasonPassTrayModel {
    enum class Status { InProgress, ReadyToCollect, StartSeason2 };

    bool IsMaxTier = false;
    bool IsVip = false;
    int Max = 0;      ///< Tokens in the current tier.
    int Progress = 0; ///< Tokens into it.
    std::optional<DateTime> RefreshTime;
    Status RewardStatus = Status::InProgress;
    int SeasonNum = 1;
    int Tier = 0;

    float ProgressPct() const { return ProgressFraction(Progress, Max); }
    bool ShowTimer() const { return RefreshTime.has_value(); }
};

} // namespace Quandrel::Games::Vtx
