/*
 * Builds a snapshot of the rewards tab from the current season and the player's profile: one row
 * for each tier, with a free and a premium reward, and a final row below them. The builder looks
 * up the win streak badge and the reached tier once and passes them down, so that all rows agree.
 * The finished model then answers questions about itself, such as how many rewards wait to be
 * collected, without going back to the profile.
 */
#include "Presentation/Screens/SeasonPass/SeasonPassRewardsModel.h"

#include "Domain/Profile/UserProfile.h"
#include "Domain/Seasons/SeasonManager.h"
#include "Presentation/Models/ProgressFraction.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Values/Overloaded.h"

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

namespace {

// The detail goes to the log only; the exception carries just the message with the reason.
[[noreturn]] void FailFinalRow(const std::string& reason, const Arg& detail) {
    const std::string message = "Unable to create ISeasonPassFinalRowModel. " + reason;
    QdLog::Error(message, {detail});
    throw QdInvalidOperationException(message);
}

} // namespace

SeasonRewardStatus SeasonPassFinalRowModel_Bonus::RewardStatus() const {
    switch (Status) {
    case SeasonBonusRewardStatus::InProgress: return SeasonRewardStatus::Unavailable;
    case SeasonBonusRewardStatus::PendingCollection: return SeasonRewardStatus::PendingCollection;
    // Every status not named above reads as locked, so a new one would too until it gets a case.
    default: return SeasonRewardStatus::Locked;
    }
}

float SeasonPassRewardsModel::ProgressPct() const {
    return ProgressFraction(static_cast<float>(Progress), MaxTokens);
}

// With the bonus pack, two free and one premium reward pending, a VIP gets 4 and any other player
// 3. Without a bonus row the pointer is null and the bonus adds nothing.
int SeasonPassRewardsModel::PendingCollectionCount() const {
    const auto* bonus = BonusFinalRow();
    int count = bonus && bonus->Status == SeasonBonusRewardStatus::PendingCollection ? 1 : 0;

    for (const SeasonPassRewardRowModel& row : Rows) {
        count += row.Free.IsPendingCollection() ? 1 : 0;
        count += IsVip && row.Premium.IsPendingCollection() ? 1 : 0;
    }
    return count;
}

SeasonPassRewardsModel SeasonPassRewardsModelBuilder::Build() const {
    const auto profile = Profile();
    const Season& season = Resolve<ISeasonProvider>()->Current();
    const SeasonRewardProgress progress = profile->SeasonRewardProgress();
    const WinStreakBadge winStreak = Resolve<WinStreakBadgeModelBuilder>()->Build();

    const SeasonTier& reached = profile->SeasonTier();

    SeasonPassRewardsModel model{.FinalRow = BuildFinalRow(season, winStreak),
                                 .IsVip = profile->IsVip(),
                                 .MaxTokens = progress.Length,
                                 .Progress = progress.Progress,
                                 .Tier = reached.Number};

    // With tier 5 reached, row 5 is current, row 6 and up are locked, and row 4 is neither. This
    // is about the tier; each reward has its own status besides.
    for (const SeasonTier& tier : season.Tiers) {
        model.Rows.push_back({.Free = MapTierReward(*profile, reached, tier, SeasonRewardKind::Free, winStreak),
                              .Premium = MapTierReward(*profile, reached, tier, SeasonRewardKind::Premium, winStreak),
                              .IsCurrentTier = tier.Number == model.Tier,
                              .IsLocked = tier.Number > model.Tier,
                              .IsMaxTier = tier.IsMaxTier,
                              .Tier = tier.Number});
    }
    return model;
}

ISeasonPassFinalRowModel SeasonPassRewardsModelBuilder::BuildFinalRow(const Season& season,
                                                                      const WinStreakBadge& winStreak) const {
    if (!season.BonusReward) {
        // Only season 1 may lack a bonus; for any other season that is an error in the data, not a
        // state to show.
        if (season.Number != 1) {
            FailFinalRow("The season has no BonusReward.", Arg::Int("cur_season", season.Number));
        }
        return SeasonPassFinalRowModel_Season1{.IsSeasonComplete = Profile()->SeasonTier().IsMaxTier};
    }

    const SeasonBonusRewardStatus status = Profile()->GetSeasonBonusRewardStatus();
    // A season with a bonus must have a real status, so None never reaches the model.
    if (status == SeasonBonusRewardStatus::None) {
        FailFinalRow("The season SeasonBonusRewardStatus is invalid.", Arg::String("status", "None"));
    }

    // A locked pack shows no win streak badge, while one still being earned already does.
    const bool isLocked = status == SeasonBonusRewardStatus::Locked;
    return SeasonPassFinalRowModel_Bonus{.MaxTier = season.MaxTier().Number,
                                         .PowerPackReward = {*season.BonusReward, isLocked ? std::nullopt : winStreak},
                                         .Status = status,
                                         .TokensPerBonusTier = season.TokensPerBonusTier};
}

SeasonPassRewardRowModel::Reward SeasonPassRewardsModelBuilder::MapTierReward(const UserProfile& profile,
                                                                              const SeasonTier& reached, const SeasonTier& tier,
                                                                              SeasonRewardKind kind,
                                                                              const WinStreakBadge& winStreak) {
    using Item = decltype(SeasonPassRewardRowModel::Reward::Item);

    const SeasonRewardStatus status = profile.GetSeasonTierRewardStatus(tier, kind, reached);
    // Only a pack that is pending or still to be earned carries the win streak badge; with any
    // other status it is left empty.
    const bool isWithinReach = status == SeasonRewardStatus::Unavailable || status == SeasonRewardStatus::PendingCollection;
    // Worked out for every reward but used by avatars alone: a premium avatar at tier 1 is
    // exclusive, the same avatar at tier 2 is not.
    const bool isVipExclusive = kind == SeasonRewardKind::Premium && tier.Number == 1;

    // Each lambda names Item as its return type because std::visit needs one common type. There is
    // no catch-all, so a new kind of tier reward will not compile until it is mapped here.
    const Overloaded toItem{
        [&](const SeasonTierReward_Avatar& avatar) -> Item { return Reward_Avatar{avatar.Id, isVipExclusive}; },
        [&](const SeasonTierReward_Badge&) -> Item { return Reward_Badge{profile.SeasonNum()}; },
        [](const SeasonTierReward_CcyHard& gems) -> Item { return Reward_CcyHard{gems.Amount}; },
        [](const SeasonTierReward_CcySoft& coins) -> Item { return Reward_CcySoft{coins.Amount}; },
        [&](const SeasonTierReward_PowerPack& pack) -> Item {
            return Reward_PowerPack{pack.PowerPack.get().Type, isWithinReach ? winStreak : std::nullopt};
        },
    };
    return {status, std::visit(toItem, tier.GetReward(kind))};
}

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
