#pragma once

#include "Core/UpdatedField.h"
#include "Domain.Static/Models/Season.h"

#include <vector>

namespace Quandrel::Games::Vtx {

/// Where the season pass's progress bar stands.
struct SeasonRewardProgress {
    bool IsMaxTier = false;
    bool IsSeasonComplete = false;
    int Length = 0;       ///< Tokens in the current step.
    int RewardNumber = 0; ///< The tier's number, plus the bonus tiers reached.
    int Progress = 0;     ///< Tokens into the current step.
    int SeasonTierNumber = 0;
    int TokenCount = 0;

    bool operator==(const SeasonRewardProgress&) const = default;
};

struct UpdatedSeasonRewardProgress {
    SeasonRewardProgress Old;
    SeasonRewardProgress New;

    bool HasRewardUnlocked() const { return New.RewardNumber > Old.RewardNumber; }

    /// The new token count measured in the old step, whose length it may exceed.
    int NewProgressInOldRange() const { return Old.Progress + New.TokenCount - Old.TokenCount; }
};

struct MatchWonSeasonUpdate {
    UpdatedSeasonRewardProgress SeasonRewardProgress;
    UpdatedField<SeasonTier> Tier;
    UpdatedField<int> TokenCount;
    bool TokenDoublerPassActive = false;
    UpdatedField<int> TokenDoublersAvailable;
    int TokenDoublersUsed = 0;
    UpdatedField<int> TokensAvailable;
};

struct MatchLostSeasonUpdate {
    bool TokenDoublerPassActive = false;
};

struct PurchaseSeasonVipStatusSummary {
    std::vector<SeasonTier> CollectablePremiumRewardTiers;
    int SeasonNum = 0;
};

} // namespace Quandrel::Games::Vtx
