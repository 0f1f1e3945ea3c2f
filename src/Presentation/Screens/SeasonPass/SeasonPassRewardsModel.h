#pragma once

#include "Core/Currency.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain.Static/Models/Season.h"
#include "Domain/Seasons/PendingSeasonRewards.h"
#include "Presentation/Frame/ServiceAccess.h"
#include "Presentation/Models/WinStreakModels.h"

#include <optional>
#include <variant>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

using SeasonRewardStatus = SeasonTierRewardStatus;

struct Reward_Avatar {
    AvatarId Id{};
    bool IsVipExclusive = false;

    bool operator==(const Reward_Avatar&) const = default;
};

struct Reward_Badge {
    int SeasonNum = 0;

    bool operator==(const Reward_Badge&) const = default;
};

struct Reward_CcyHard {
    HardCcy Amount;

    bool operator==(const Reward_CcyHard&) const = default;
};

struct Reward_CcySoft {
    SoftCcy Amount;

    bool operator==(const Reward_CcySoft&) const = default;
};

struct Reward_PowerPack {
    PowerPackType Type{};
    std::optional<WinStreakBadgeModel> WinStreak;

    bool operator==(const Reward_PowerPack&) const = default;
};

/// One tier, with its reward on each track.
struct SeasonPassRewardRowModel {
    struct Reward {
        SeasonRewardStatus Status = SeasonRewardStatus::Locked;
        std::variant<Reward_Avatar, Reward_Badge, Reward_CcyHard, Reward_CcySoft, Reward_PowerPack> Item;

        bool IsPendingCollection() const { return Status == SeasonRewardStatus::PendingCollection; }
        bool operator==(const Reward&) const = default;
    };

    Reward Free;
    Reward Premium;
    bool IsCurrentTier = false;
    bool IsLocked = false;
    bool IsMaxTier = false;
    int Tier = 0;
};

/// The pack that is earned again and again after the last tier.
struct SeasonPassFinalRowModel_Bonus {
    int MaxTier = 0;
    Reward_PowerPack PowerPackReward;
    SeasonBonusRewardStatus Status = SeasonBonusRewardStatus::Locked;
    int TokensPerBonusTier = 0;

    bool IsLocked() const { return Status == SeasonBonusRewardStatus::Locked; }

    /// A pack that is still being earned is unavailable.
    SeasonRewardStatus RewardStatus() const;
};

/// The first season has no bonus; it ends with the way into the second.
struct SeasonPassFinalRowModel_Season1 {
    bool IsSeasonComplete = false;
};

using ISeasonPassFinalRowModel = std::variant<SeasonPassFinalRowModel_Bonus, SeasonPassFinalRowModel_Season1>;

/// The rewards tab.
struct SeasonPassRewardsModel {
    ISeasonPassFinalRowModel FinalRow;
    bool IsVip = false;
    int MaxTokens = 0;
    int Progress = 0;
    std::vector<SeasonPassRewardRowModel> Rows;
    int Tier = 0;

    const SeasonPassFinalRowModel_Bonus* BonusFinalRow() const { return std::get_if<SeasonPassFinalRowModel_Bonus>(&FinalRow); }
    const SeasonPassFinalRowModel_Season1* Season1FinalRow() const {
        return std::get_if<SeasonPassFinalRowModel_Season1>(&FinalRow);
    }

    float ProgressPct() const;
    int PendingCollectionCount() const;
};

class SeasonPassRewardsModelBuilder final : public ModelBuilder {
public:
    /// Throws when a season other than the first has no bonus reward.
    SeasonPassRewardsModel Build() const;

private:
    using WinStreakBadge = std::optional<WinStreakBadgeModel>;

    ISeasonPassFinalRowModel BuildFinalRow(const Season& season, const WinStreakBadge& winStreak) const;
    /// Of the profile that `Build` found once for all the season's tiers, with the tier it has reached.
    static SeasonPassRewardRowModel::Reward MapTierReward(const UserProfile& profile, const SeasonTier& reached,
                                                          const SeasonTier& tier, SeasonRewardKind kind,
                                                          const WinStreakBadge& winStreak);
};

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
