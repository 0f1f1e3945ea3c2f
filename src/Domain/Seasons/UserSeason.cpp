/*
 * Turns match wins and challenge rewards into tokens, tokens into tiers, and tiers into rewards
 * that wait for collection. The tier is not stored but worked out from the token count on each
 * call, so a method that raises the count takes the old tier first and then adds the rewards for
 * the tiers passed. PrepareMatch leaves a flag that MatchWon or MatchLost uses up, so it has to
 * run before the match for a doubler pass to count.
 */
#include "Domain/Seasons/UserSeason.h"

#include "Domain.Static/Repos/Lookup.h"
#include "Domain/DomainExceptions.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Time/Clock.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>
#include <variant>

namespace Quandrel::Games::Vtx {

namespace {

/// A pass that ran out while the opponent was being found still counts for the match.
constexpr TimeSpan PassGraceTime = TimeSpan::FromSeconds(10);

/// A pass with less than this to run does not keep the player from the day's free doublers.
constexpr TimeSpan NegligiblePassTime = TimeSpan::FromSeconds(15);

constexpr int FreeDailyDoublers = 15;

} // namespace

UserSeason::UserSeason(const ProfileServices& services, const UserSeasonState& state)
    : season(services.Seasons->Item(state.Number)),
      startDate(state.StartDate),
      isVip(state.IsVip),
      tokenDoublerCount(state.TokenDoublerCount),
      tokenDoublerPassEndTime(state.TokenDoublerPassEndTime),
      pendingTierRewards(state.PendingTierRewards),
      pendingBonusRewards(services.PowerPacks->Item(services.Config->Profile().BonusTierReward), state.LastCollectedBonusTier),
      challenges(services.SeasonChallengeFactory, state.Challenges),
      history(state.History),
      tokens(services.TokenTimerDuration, services.Config->Profile().TokensMax, state.Tokens) {
    // A saved reward for an unknown tier fails here, while the object is being built, and not
    // later when the player comes to collect it.
    for (const PendingSeasonTierReward pending : pendingTierRewards.All()) {
        std::ignore = season.GetTierByNum(pending.Tier); // Throws for a tier that the season lacks.
    }
}

// The flag set by PrepareMatch is not part of the state, so an object built from it starts with no
// pass noted for a match.
UserSeasonState UserSeason::State() const {
    return {
        .Number = season.Number,
        .Challenges = challenges.State(),
        .History = history.State(),
        .IsVip = isVip,
        .LastCollectedBonusTier = pendingBonusRewards.LastCollected(),
        .PendingTierRewards = pendingTierRewards.All(),
        .StartDate = startDate,
        .TokenDoublerCount = tokenDoublerCount,
        .TokenDoublerPassEndTime = tokenDoublerPassEndTime,
        .Tokens = tokens.State(),
    };
}

// OnClean goes through the same four parts. A part listed only here would go on reporting changes
// after a clean, so keep the two lists alike.
Cleanliness UserSeason::Cleanliness() const {
    return GetCleanlinessWith(std::to_array<const ModelBase*>({&pendingBonusRewards, &pendingTierRewards, &tokens, &challenges}));
}

void UserSeason::OnClean() {
    CleanAll(std::to_array<ModelBase*>({&pendingBonusRewards, &pendingTierRewards, &tokens, &challenges}));
}

const SeasonTier& UserSeason::Tier() const {
    return season.GetTierForTokenCount(tokens.Count());
}

std::optional<int> UserSeason::BonusTierNum() const {
    return season.GetBonusTierNumForTokenCount(tokens.Count());
}

bool UserSeason::IsComplete() const {
    return season.Number == 1 && Tier().IsMaxTier;
}

TimeSpan UserSeason::Elapsed() const {
    return startDate ? UtcClock::Now() - *startDate : TimeSpan();
}

std::optional<DateTime> UserSeason::RefreshTime() const {
    if (!season.Duration) {
        return std::nullopt;
    }
    // Before the season has started, the time is counted from now and so moves on with the clock
    // until a start date is set.
    return startDate.value_or(UtcClock::Now()) + *season.Duration;
}

int UserSeason::PendingRewardsCount() const {
    return pendingBonusRewards.Count(BonusTierNum()) + pendingTierRewards.Count();
}

SeasonTierRewardStatus UserSeason::GetTierRewardStatus(const SeasonTier& tier, SeasonRewardKind kind) const {
    return GetTierRewardStatus(tier, kind, Tier());
}

SeasonTierRewardStatus UserSeason::GetTierRewardStatus(const SeasonTier& tier, SeasonRewardKind kind,
                                                       const SeasonTier& reached) const {
    // This test comes first, so a player without VIP sees a premium reward above the reached tier
    // as Locked, not as Unavailable.
    if (tier > reached) {
        return SeasonTierRewardStatus::Locked;
    }
    if (kind == SeasonRewardKind::Premium && !isVip) {
        return SeasonTierRewardStatus::Unavailable;
    }
    // Collected is not recorded anywhere: it means that the tier is reached and nothing is
    // pending. Each reached tier must therefore have had its reward added, or it would show as
    // collected.
    return pendingTierRewards.Contains({tier.Number, kind}) ? SeasonTierRewardStatus::PendingCollection
                                                            : SeasonTierRewardStatus::Collected;
}

SeasonBonusRewardStatus UserSeason::GetBonusRewardStatus() const {
    return season.BonusReward ? pendingBonusRewards.Status(BonusTierNum()) : SeasonBonusRewardStatus::None;
}

SeasonRewardProgress UserSeason::GetRewardProgress() const {
    const SeasonTier& tier = Tier();
    const auto bonusTierNum = BonusTierNum();
    const int count = tokens.Count();
    // Once there is a bonus tier, length, number and progress all switch to it. With tier 30
    // reached and bonus tier 2, RewardNumber is 32; without a bonus tier it is 30.
    return {
        .IsMaxTier = tier.IsMaxTier,
        .IsSeasonComplete = IsComplete(),
        .Length = bonusTierNum ? season.TokensPerBonusTier : tier.TokenLength(),
        .RewardNumber = tier.Number + bonusTierNum.value_or(0),
        .Progress = bonusTierNum ? season.GetBonusRewardProgress(bonusTierNum, count) : tier.GetProgress(count),
        .SeasonTierNumber = tier.Number,
        .TokenCount = count,
    };
}

void UserSeason::PrepareMatch() {
    // A pass that ended 6 seconds ago still counts, one that ended 10 seconds ago does not. An
    // empty end time compares as less than any time, so a player without a pass gets false.
    tokenDoublerPassActiveForMatch = tokenDoublerPassEndTime > UtcClock::Now() - PassGraceTime;
}

MatchWonSeasonUpdate UserSeason::MatchWon(int tokenAward) {
    // Reading the flag also clears it, so one PrepareMatch covers one match.
    const bool passActive = std::exchange(tokenDoublerPassActiveForMatch, false);
    if (!startDate) {
        Dirty();
        startDate = UtcClock::Now();
    }

    // The old values have to be read before tokens are added, as they are all derived from the
    // count that is about to change.
    const SeasonRewardProgress oldProgress = GetRewardProgress();
    const SeasonTier& oldTier = Tier();
    const int oldDoublers = tokenDoublerCount;

    // With a pass, the doublers offered equal the award, so every token the allowance lets through
    // is doubled and the player's own doublers stay untouched. An award of 8 with 5 available then
    // gives 10.
    const AddTokensSummary added = tokens.TryAddTokens(tokenAward, passActive ? tokenAward : tokenDoublerCount);
    if (!passActive && added.DoublersUsed > 0) {
        AddTokenDoublers(-added.DoublersUsed);
    }
    CreatePendingTierReward(oldTier, Tier());
    UpdateHistory();

    return {
        .SeasonRewardProgress = {oldProgress, GetRewardProgress()},
        .Tier = {oldTier, Tier()},
        .TokenCount = {oldProgress.TokenCount, added.Count},
        .TokenDoublerPassActive = passActive,
        .TokenDoublersAvailable = {oldDoublers, tokenDoublerCount},
        .TokenDoublersUsed = added.DoublersUsed,
        .TokensAvailable = added.Available,
    };
}

MatchLostSeasonUpdate UserSeason::MatchLost() {
    return {.TokenDoublerPassActive = std::exchange(tokenDoublerPassActiveForMatch, false)};
}

void UserSeason::StartNew(const Season& newSeason, int leagueNum) {
    // The ending season's last figures have to be passed on while season, start date and token
    // count still belong to it.
    UpdateHistory();

    Dirty();
    isVip = false;
    season = newSeason;
    startDate = UtcClock::Now();
    challenges.StartNewSeason(season.Number, leagueNum);
    pendingBonusRewards.Clear();
    pendingTierRewards.Clear();
    // CreatePendingTierReward starts above the old tier and would never add the first one, so its
    // free reward is added here.
    pendingTierRewards.Add(PendingSeasonTierReward::CreateFree(season.Tiers.front().Number));
    tokens.ResetForSeasonStart();

    // This second call enters the new season, with its start date and emptied token count.
    // Doublers and a running pass are not reset and carry over.
    UpdateHistory();
}

void UserSeason::StartNewDay() {
    const bool hasPass = tokenDoublerPassEndTime >= UtcClock::Now() + NegligiblePassTime;
    // The free doublers replace a spent count and do not pile up: a player with 3 left gets none,
    // one with 0 gets 15. An empty pass end compares as less than any time and so counts as no
    // pass.
    if (tokenDoublerCount <= 0 && !hasPass) {
        Dirty();
        tokenDoublerCount = FreeDailyDoublers;
    }
}

void UserSeason::AddTokenDoublers(int total) {
    Dirty();
    // MatchWon passes a negative total to take away the doublers used.
    tokenDoublerCount = SaturatingAdd(tokenDoublerCount, total);
}

DateTime UserSeason::AddTokenDoublersPass(TimeSpan duration) {
    Dirty();
    const DateTime now = UtcClock::Now();
    // Time is added to whichever is later, the old end or now. At 11:00, one hour on a pass that
    // ends at 12:00 gives 13:00; on one that ended at 9:00 it gives 12:00.
    tokenDoublerPassEndTime = std::max(tokenDoublerPassEndTime.value_or(now), now) + duration;
    return *tokenDoublerPassEndTime;
}

PurchaseSeasonVipStatusSummary UserSeason::PurchaseVipStatus() {
    if (isVip) {
        throw QdInvalidOperationException("Unable to purchase VIP status as it is already enabled.");
    }

    VeryDirty();
    isVip = true;

    // Tiers reached before the purchase gave only their free reward, so their premium ones are
    // added now. Tiers reached later get both from CreatePendingTierReward, as isVip is set by
    // then.
    auto reached = Lookup::Select(season.Tiers, [&](const SeasonTier& tier) { return tier <= Tier(); });
    for (const SeasonTier& tier : reached) {
        pendingTierRewards.Add(PendingSeasonTierReward::CreatePremium(tier.Number));
    }
    history.PurchasedVipStatus(season, Elapsed());
    return {.CollectablePremiumRewardTiers = std::move(reached), .SeasonNum = season.Number};
}

void UserSeason::RewardTokens_FromChallenge(int reward) {
    const SeasonTier& oldTier = Tier();
    tokens.Reward(reward);
    CreatePendingTierReward(oldTier, Tier());
    UpdateHistory();
}

// Takes a pending reward out and returns a reference into the season's own tier data, which
// StartNew replaces, so callers copy what they need at once.
template <class Reward>
const Reward& UserSeason::CollectReward(int tier, SeasonRewardKind kind, std::string_view rewardName) {
    if (!pendingTierRewards.Contains({tier, kind})) {
        throw PendingSeasonRewardNotFoundException(tier, kind);
    }

    const auto* reward = std::get_if<Reward>(&season.GetTierByNum(tier).GetReward(kind));
    if (!reward) {
        throw UnexpectedSeasonRewardTypeException(tier, kind, rewardName);
    }

    // Removal comes last, after both checks, so that a request for the wrong type does not cost
    // the player the reward.
    pendingTierRewards.Remove({tier, kind});
    return *reward;
}

AvatarId UserSeason::CollectReward_Avatar(int tier, SeasonRewardKind kind) {
    return CollectReward<SeasonTierReward_Avatar>(tier, kind, "SeasonTierReward_Avatar").Id;
}

int UserSeason::CollectReward_Badge(int tier, SeasonRewardKind kind) {
    // The reward itself is not needed, but the call checks that the badge is pending and removes
    // it.
    CollectReward<SeasonTierReward_Badge>(tier, kind, "SeasonTierReward_Badge");
    return season.Number;
}

HardCcy UserSeason::CollectReward_CcyHard(int tier, SeasonRewardKind kind) {
    return CollectReward<SeasonTierReward_CcyHard>(tier, kind, "SeasonTierReward_CcyHard").Amount;
}

SoftCcy UserSeason::CollectReward_CcySoft(int tier, SeasonRewardKind kind) {
    return CollectReward<SeasonTierReward_CcySoft>(tier, kind, "SeasonTierReward_CcySoft").Amount;
}

PowerPack UserSeason::CollectReward_PowerPack(int tier, SeasonRewardKind kind) {
    return CollectReward<SeasonTierReward_PowerPack>(tier, kind, "SeasonTierReward_PowerPack").PowerPack.get();
}

PowerPack UserSeason::CollectBonusReward() {
    if (const PowerPack* reward = pendingBonusRewards.TryCollect(BonusTierNum())) {
        return *reward;
    }
    throw PendingSeasonBonusRewardNotFoundException();
}

void UserSeason::CreatePendingTierReward(const SeasonTier& oldTier, const SeasonTier& newTier) {
    // Going from tier 3 to tier 5 adds tiers 4 and 5, so a large award skips none. If the tier has
    // not changed, the loop does not run.
    for (int tier = oldTier.Number + 1; tier <= newTier.Number; ++tier) {
        pendingTierRewards.Add(PendingSeasonTierReward::CreateFree(tier));
        if (isVip) {
            pendingTierRewards.Add(PendingSeasonTierReward::CreatePremium(tier));
        }
    }
}

void UserSeason::UpdateHistory() {
    history.Update(season, tokens.Count(), Tier(), startDate, Elapsed());
}

} // namespace Quandrel::Games::Vtx
