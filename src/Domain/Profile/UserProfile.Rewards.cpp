/*
 * Hands out rewards and gifts. A season tier reward is first collected from the season, which says
 * what is due, and then passed to the wallet or the inventory. Power packs opened here end in
 * ApplyRewards, which pays out the contents and builds the summary. Challenge rewards are paid as
 * season tokens and can therefore move the player to another tier. As with purchases, the changes
 * wait for a later call to Save.
 */
#include "Domain/Profile/UserProfile.h"

#include "Domain/DomainMessages.h"
#include "Domain/Inventory/PowerPackRewardsCalculator.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <fmt/format.h>

#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

constexpr char SeasonRewardReason[] = "Collect season reward";

// Throws for zero and below: 1 passes, 0 and -5 do not. The operation name only fills the message.
void RequirePositive(int amount, std::string_view operation) {
    if (amount < 1) {
        throw QdInvalidOperationException(fmt::format("Unable to {}. Amount must be positive.", operation));
    }
}

} // namespace

std::optional<UpdateChallengeProgressSummary> UserProfile::TryUpdateChallengeProgress_Daily(std::string_view id, int delta) {
    return dailyChallenges.TryUpdateProgress(id, delta);
}

// Reduces the season's optional summary to whether there was one; the daily twin passes it on
// whole.
bool UserProfile::TryUpdateChallengeProgress_Season(std::string_view id, int delta) {
    return season.Challenges().TryUpdateProgress(id, delta).has_value();
}

CollectChallengeRewardSummary UserProfile::CollectChallengeReward_Daily(std::string_view challengeId) {
    return CollectChallengeReward(dailyChallenges, challengeId);
}

CollectChallengeRewardSummary UserProfile::CollectChallengeReward_Season(std::string_view challengeId) {
    return CollectChallengeReward(season.Challenges(), challengeId);
}

void UserProfile::CompleteAchievement(const Achievement& achievement) {
    // The id decides: completing the same achievement twice adds nothing and leaves the profile
    // unmarked, so it causes no save.
    if (!HasAchievement(achievement.Id)) {
        Dirty();
        achievements.Edit().push_back(achievement);
    }
}

void UserProfile::ResetAchievements() {
    Dirty();
    achievements = {};
}

CollectSeasonRewardSummary_PowerPack UserProfile::CollectSeasonBonusReward() {
    // The false says that this is not the onboarding pack.
    return {OpenPowerPack(season.CollectBonusReward(), "Collect bonus season reward"), false};
}

CollectSeasonRewardSummary_Avatar UserProfile::CollectSeasonTierReward_Avatar(int tier, SeasonRewardKind kind) {
    const AvatarId avatar = season.CollectReward_Avatar(tier, kind);
    // The season has already given up the reward by now, so an avatar the player owns is only
    // logged, and the summary still names it.
    if (!inventory.TryAddAvatar(avatar)) {
        QdLog::Warning("Unable to reward user with new avatar. The avatar is already in the user's inventory.",
                       {Arg::Enum("avatar", avatar)});
    }
    return {avatar};
}

CollectSeasonRewardSummary_Badge UserProfile::CollectSeasonTierReward_Badge(int tier, SeasonRewardKind kind) {
    const int seasonNum = season.CollectReward_Badge(tier, kind);
    if (!inventory.TryAddSeasonBadge(seasonNum)) {
        QdLog::Warning("Unable to reward user with new Season Badge. The Season Badge is already in the user's inventory.",
                       {Arg::Int("season_num", seasonNum)});
    }
    return {seasonNum};
}

CollectSeasonRewardSummary_CcyHard UserProfile::CollectSeasonTierReward_CcyHard(int tier, SeasonRewardKind kind) {
    // The inner call runs first: the season yields the amount, then the wallet adds it.
    return {wallet.AddHard(season.CollectReward_CcyHard(tier, kind), SeasonRewardReason)};
}

CollectSeasonRewardSummary_CcySoft UserProfile::CollectSeasonTierReward_CcySoft(int tier, SeasonRewardKind kind) {
    return {wallet.AddSoft(season.CollectReward_CcySoft(tier, kind), SeasonRewardReason)};
}

CollectSeasonRewardSummary_PowerPack UserProfile::CollectSeasonTierReward_PowerPack(int tier, SeasonRewardKind kind) {
    // Collected even when the pack is replaced below, so that the season's own record moves on in
    // both cases.
    const PowerPack powerPack = season.CollectReward_PowerPack(tier, kind);

    // True only for the free reward of tier 1 in season 1. Tier 2, the other kind of reward at
    // tier 1, or tier 1 of season 2 opens the season's pack as usual.
    const bool isOnboarding = SeasonNum() == 1 && tier == 1 && kind == SeasonRewardKind::Free;
    if (isOnboarding) {
        // The contents come from the onboarding calculation and the characters owned, without the
        // win streak bonus. They are reported as PP02 whatever pack the season returned.
        const auto rewards = PowerPackRewardsCalculator::Onboarding_FirstPack(inventory.Characters());
        return {ApplyRewards(PowerPackType::PP02, rewards, SeasonRewardReason), true};
    }
    return {OpenPowerPack(powerPack, SeasonRewardReason), false};
}

void UserProfile::CollectFreeGift() {
    if (!inventory.TryAddAvatar(FreeGift)) {
        QdLog::Warning("Unable to collect free gift. The avatar is already in the user's inventory.",
                       {Arg::Enum("avatar", FreeGift)});
    }
}

FirmCcyUpdateSummary UserProfile::ReceiveCcyFirm(FirmCcy count, std::string reason) {
    RequirePositive(count.Amount, "ReceiveCcyFirm");
    return wallet.AddFirm(count, std::move(reason));
}

HardCcyUpdateSummary UserProfile::ReceiveCcyHard(HardCcy count, std::string reason) {
    RequirePositive(count.Amount, "ReceiveCcyHard");
    return wallet.AddHard(count, std::move(reason));
}

SoftCcyUpdateSummary UserProfile::ReceiveCcySoft(SoftCcy count, std::string reason) {
    RequirePositive(count.Amount, "ReceiveCcySoft");
    return wallet.AddSoft(count, std::move(reason));
}

PurchaseTokenDoublerPackSummary UserProfile::RewardTokenDoublers(int count) {
    // Guards gifts only; AddTokenDoublers itself accepts zero, which a special pack may pass.
    RequirePositive(count, "RewardTokenDoublers");
    return AddTokenDoublers(count);
}

RewardTokenDoublerPassSummary UserProfile::RewardTokenDoublerPass(const TokenDoublerPass& pass) {
    return {.Duration = pass.Duration, .EndTime = season.AddTokenDoublersPass(pass.Duration)};
}

RewardWinStreakShieldSummary UserProfile::RewardWinStreakShield() {
    // Tested here as well as in PurchaseWinStreakShield, because a gift reaches this method
    // without that check.
    if (!winStreakEvent.IsActive()) {
        throw QdInvalidOperationException("Unable to reward win streak shield. Win streak event is not active.");
    }

    const DateTime endTime = winStreakEvent.ActivateShield();
    services->Bus->Broadcast(WinStreakShieldActivated{endTime});
    return {endTime};
}

CollectChallengeRewardSummary UserProfile::CollectChallengeReward(ChallengeSet& challenges, std::string_view challengeId) {
    // Progress and tier are read before the tokens are paid, so that the summary can show the step
    // from old to new.
    const auto oldProgress = season.GetRewardProgress();
    const Vtx::SeasonTier& oldTier = season.Tier();

    // Comes first because the challenge it returns holds the number of tokens to pay. The pending
    // count is read later and so leaves this one out: with three rewards waiting beforehand, it
    // reports 2.
    const ActiveChallenge challenge = challenges.CollectReward(challengeId);
    season.RewardTokens_FromChallenge(challenge.RewardTokenCount);

    const CollectChallengeRewardSummary summary{
        .Challenge = challenge,
        .IsSeasonComplete = season.IsComplete(),
        .PendingChallengesCount = static_cast<int>(challenges.AllPendingCollection().size()),
        .SeasonRewardProgress = {oldProgress, season.GetRewardProgress()},
        .Tier = {oldTier, season.Tier()},
    };
    AnnounceTier(summary.Tier);
    return summary;
}

OpenedPowerPackSummary UserProfile::OpenPowerPack(const PowerPack& powerPack, const std::string& reason) {
    // The contents are worked out in full before any are applied, so points added to one character
    // cannot sway the rest of the pack.
    const auto rewards = services->PowerPackRewards->Calculate(powerPack, inventory.Characters(), winStreakEvent.CurrentBonus());
    return ApplyRewards(powerPack.Type, rewards, reason);
}

// Shared by ordinary and onboarding packs. Each currency is optional: an absent one leaves the
// wallet alone and its summary field unset. Power points keep their standard and win streak shares
// apart in the summary.
OpenedPowerPackSummary UserProfile::ApplyRewards(PowerPackType type, const PowerPackRewards& rewards, const std::string& reason) {
    OpenedPowerPackSummary summary{.PowerPackType = type};
    for (const PowerPointReward& reward : rewards.PowerPoints) {
        inventory.AddPowerPoints(reward);
        summary.PowerPoints.push_back(
            {reward.CharacterId, reward.Occurrences, reward.StandardPowerPoints, reward.WinStreakPowerPoints});
    }

    if (rewards.FirmCcy) {
        summary.FirmCcy = wallet.AddFirm(*rewards.FirmCcy, reason);
    }
    if (rewards.HardCcy) {
        summary.HardCcy = wallet.AddHard(*rewards.HardCcy, reason);
    }
    if (rewards.SoftCcy) {
        summary.SoftCcy = wallet.AddSoft(*rewards.SoftCcy, reason);
    }
    return summary;
}

// Reports the count before and after even when nothing is added: with 3 held, a count of 2 gives
// {3, 5} and a count of 0 gives {3, 3}.
PurchaseTokenDoublerPackSummary UserProfile::AddTokenDoublers(int count) {
    const int oldCount = season.TokenDoublerCount();
    if (count > 0) {
        season.AddTokenDoublers(count);
    }
    return {.TokenDoublerCount = {oldCount, season.TokenDoublerCount()}};
}

} // namespace Quandrel::Games::Vtx
