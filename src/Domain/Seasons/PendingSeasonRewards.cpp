/*
 * Tracks earned rewards in two ways: tier rewards as a list, bonus rewards as a counter measured
 * against the bonus tier reached. For the latter, Count gives the gap, Status classifies it and
 * TryCollect closes it by one per call.
 */
#include "Domain/Seasons/PendingSeasonRewards.h"

#include "Quandrel.Core/Logging/QdLog.h"

#include <algorithm>

namespace Quandrel::Games::Vtx {

PendingSeasonTierRewards::PendingSeasonTierRewards(std::span<const PendingSeasonTierReward> stored) {
    // Duplicates are dropped and the first occurrence keeps its place; loading does not call
    // Dirty.
    for (const PendingSeasonTierReward reward : stored) {
        if (!Contains(reward)) {
            rewards.push_back(reward);
        }
    }
}

bool PendingSeasonTierRewards::Contains(PendingSeasonTierReward reward) const {
    return std::ranges::count(rewards, reward) > 0;
}

void PendingSeasonTierRewards::Add(PendingSeasonTierReward reward) {
    if (Contains(reward)) {
        QdLog::Debug(
            "Unable to add PendingSeasonTierReward to the PendingSeasonTierRewards because it already exists in the collection.",
            {Arg::Enum("kind", reward.Kind), Arg::Int("tier", reward.Tier)});
        return;
    }

    Dirty();
    rewards.push_back(reward);
}

void PendingSeasonTierRewards::Remove(PendingSeasonTierReward reward) {
    // Marks the model even when the reward is not in the list.
    Dirty();
    std::erase(rewards, reward);
}

void PendingSeasonTierRewards::Clear() {
    Dirty();
    rewards.clear();
}

PendingSeasonBonusRewards::PendingSeasonBonusRewards(const PowerPack& reward, int lastCollected)
    : reward(reward), lastCollected(lastCollected) {}

int PendingSeasonBonusRewards::Count(std::optional<int> curTierNum) const {
    // With tier 5 reached and 3 collected, 2 are pending. With tier 2 and 3 collected, the clamp
    // gives 0 instead of -1.
    return std::max(0, curTierNum.value_or(0) - lastCollected);
}

SeasonBonusRewardStatus PendingSeasonBonusRewards::Status(std::optional<int> curTierNum) const {
    // Count treats a missing tier as 0, so only this check tells Locked from InProgress.
    if (!curTierNum) {
        return SeasonBonusRewardStatus::Locked;
    }
    return Count(curTierNum) > 0 ? SeasonBonusRewardStatus::PendingCollection : SeasonBonusRewardStatus::InProgress;
}

const PowerPack* PendingSeasonBonusRewards::TryCollect(std::optional<int> curTierNum) {
    if (Status(curTierNum) != SeasonBonusRewardStatus::PendingCollection) {
        return nullptr;
    }

    Dirty();
    ++lastCollected;
    // Points at the member, so it is valid only while this object lives.
    return &reward;
}

void PendingSeasonBonusRewards::Clear() {
    Dirty();
    lastCollected = 0;
}

} // namespace Quandrel::Games::Vtx
