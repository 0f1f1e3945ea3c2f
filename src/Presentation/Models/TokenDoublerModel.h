#pragma once

#include "Quandrel.Core/Time/Clock.h"

#include <algorithm>
#include <optional>

namespace Quandrel::Games::Vtx {

/// The player's token doublers and doubler pass, as their panel shows them.
struct TokenDoublerModel {
    int DoublerCount = 0;
    std::optional<DateTime> PassEndTime;
    bool IsRewardAdAvailable = false;
    /// The pass ran during the match just played, so its countdown stays until the tokens have been counted.
    bool TokenDoublerPassActive = false;

    /// What is left of the pass.
    TimeSpan Duration() const { return PassEndTime ? std::max(*PassEndTime - UtcClock::Now(), TimeSpan::Zero) : TimeSpan::Zero; }
    bool HasExpired() const { return Duration() <= TimeSpan::Zero; }
    bool ShowCountdown() const { return !HasExpired(); }
    bool ShowCount() const { return !ShowCountdown() && DoublerCount > 0; }
};

} // namespace Quandrel::Games::Vtx
