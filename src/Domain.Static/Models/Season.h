#pragma once

#include "Domain.Static/Models/PowerPack.h"
#include "Domain.Static/Models/SeasonTierReward.h"
#include "Quandrel.Core/Math/Intervals.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <algorithm>
#include <compare>
#include <optional>
#include <vector>

namespace Quandrel::Games::Vtx {

/// One step of the season pass. Tiers are compared by number alone.
struct SeasonTier {
    int Number = 0;
    ISeasonTierReward RewardFree;
    ISeasonTierReward RewardPremium;
    IClosedInterval TokenRange;
    bool IsMaxTier = false;

    int TokenThreshold() const { return TokenRange.Min; }
    int TokenLength() const { return TokenRange.Length(); }
    int GetProgress(int tokenCount) const { return std::max(tokenCount - TokenThreshold(), 0); }
    const ISeasonTierReward& GetReward(SeasonRewardKind kind) const {
        return kind == SeasonRewardKind::Free ? RewardFree : RewardPremium;
    }

    bool operator==(const SeasonTier& other) const { return Number == other.Number; }
    std::weak_ordering operator<=>(const SeasonTier& other) const { return Number <=> other.Number; }
};

/// One season of the pass: its tiers and the bonus tiers that follow the last. Seasons are compared by number alone.
struct Season {
    int Number = 0;
    /// In ascending order; never empty.
    std::vector<SeasonTier> Tiers;
    int TokensPerBonusTier = 0;
    /// None for a season that does not end by time.
    std::optional<TimeSpan> Duration;
    /// None for a season without bonus tiers.
    std::optional<PowerPackType> BonusReward;

    static Season Create(int number, TimeSpan duration, std::vector<SeasonTier> tiers, int tokensPerBonusTier,
                         PowerPackType bonusReward);
    static Season CreateForSeason1(int number, std::vector<SeasonTier> tiers);

    const SeasonTier& MaxTier() const { return Tiers.back(); }
    const SeasonTier& GetTierForTokenCount(int count) const;
    const SeasonTier& GetTierByNum(int tierNum) const;
    /// Bonus tiers count from 0 and begin where the last tier begins.
    std::optional<int> GetBonusTierNumForTokenCount(int tokenCount) const;
    int GetBonusRewardProgress(std::optional<int> bonusTierNum, int tokenCount) const;

    bool operator==(const Season& other) const { return Number == other.Number; }
};

} // namespace Quandrel::Games::Vtx
