#pragma once

#include "Domain.Static/Models/PowerPack.h"
#include "Domain.Static/Models/SeasonTierReward.h"
#include "Domain/ModelBase.h"

#include <boost/describe/enum.hpp>

#include <optional>
#include <span>
#include <vector>

namespace Quandrel::Games::Vtx {

enum class SeasonBonusRewardStatus { None = 0, Locked = 1, InProgress = 2, PendingCollection = 3 };
BOOST_DESCRIBE_ENUM(SeasonBonusRewardStatus, None, Locked, InProgress, PendingCollection)

/// A tier's free or premium reward that is earned but not collected.
struct PendingSeasonTierReward {
    int Tier = 0; ///< The tier's number in the current season.
    SeasonRewardKind Kind = SeasonRewardKind::Free;

    static PendingSeasonTierReward CreateFree(int tier) { return {tier, SeasonRewardKind::Free}; }
    static PendingSeasonTierReward CreatePremium(int tier) { return {tier, SeasonRewardKind::Premium}; }

    bool operator==(const PendingSeasonTierReward&) const = default;
};

/// The tier rewards that wait for collection, each at most once, in the order they were earned.
class PendingSeasonTierRewards : public ModelBase {
public:
    explicit PendingSeasonTierRewards(std::span<const PendingSeasonTierReward> stored);

    const std::vector<PendingSeasonTierReward>& All() const { return rewards; }
    int Count() const { return static_cast<int>(rewards.size()); }
    bool Contains(PendingSeasonTierReward reward) const;

    void Add(PendingSeasonTierReward reward);
    void Remove(PendingSeasonTierReward reward);
    void Clear();

private:
    std::vector<PendingSeasonTierReward> rewards;
};

/// The power packs earned beyond a season's last tier. `curTierNum` is the bonus tier reached, if any.
class PendingSeasonBonusRewards : public ModelBase {
public:
    PendingSeasonBonusRewards(const PowerPack& reward, int lastCollected);

    int LastCollected() const { return lastCollected; }
    int Count(std::optional<int> curTierNum) const;
    SeasonBonusRewardStatus Status(std::optional<int> curTierNum) const;

    /// Collects one; null when none is pending.
    const PowerPack* TryCollect(std::optional<int> curTierNum);
    void Clear();

private:
    PowerPack reward;
    int lastCollected;
};

} // namespace Quandrel::Games::Vtx
