/*
 * Runs the use cases that pay the player for a rewarded advert: coins, a token doubler pass, a win
 * streak shield or bonus trophies. Each one checks its rule, waits for the advert, puts the reward
 * on the profile and then calls the shared AdWatchedToCompletion. An exception from the rule or
 * the advert therefore skips the grant altogether. The event for a watched advert is sent last,
 * once the profile has been saved. Two smaller use cases put off a declined performance bonus and
 * tell whether free coins are on offer.
 */
#include "Application/UseCases/RewardAds.h"

#include "Application/Config/VtxConfig.h"
#include "Application/IAnalytics.h"
#include "Application/UseCases/TrophyRewards.h"
#include "Core/GameDay.h"
#include "Domain.Static/Generated/ChallengeId.h"
#include "Domain.Static/Models/TokenDoublers.h"
#include "Domain.Static/Repos/ShopRepos.h"
#include "Domain/Economy/Wallet.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Diagnostics/TypeName.h"
#include "Quandrel.Core/Errors/Exceptions.h"

#include <fmt/format.h>

namespace Quandrel::Games::Vtx {

// Called before Watch, so an advert is never shown for a reward that the rule would refuse.
void UserRequestsToWatchRewardAd::Require(bool preconditionsMet) const {
    if (!preconditionsMet) {
        throw QdInvalidOperationException(fmt::format("Unable to {}. Preconditions not met.", ShortNameOf(typeid(*this))));
    }
}

Task<> UserRequestsToWatchRewardAd::Watch(AdPlacement placement, TimeSpan adLoadTimeout) {
    try {
        co_await Resolve<IAdProvider>()->ShowRewardAd(placement, adLoadTimeout);
    } catch (const UserCancelledRewardAdException&) {
        // Only a cancellation is reported here; other provider errors pass through unrecorded. The
        // rethrow matters: without it the calling use case would carry on and grant the reward.
        Analytics()->RewardAdCancelledByUser(placement);
        throw;
    }
}

// This holds the only save in the reward flows, so the reward must already be on the profile when
// it is called. If the challenge update returns nothing, the summary simply carries no challenge
// part.
UserWatchedRewardAdSummary UserRequestsToWatchRewardAd::AdWatchedToCompletion() {
    const auto challenge = Profile()->TryUpdateChallengeProgress_Daily(ChallengeId::watch_reward_ads, 1);
    Profile()->Save();
    return {challenge.transform(
        [](const auto& progress) { return UserWatchedRewardAdChallengeSummary{progress.NewCount, progress.Target}; })};
}

Task<UserWatchedRewardAdForFreeCoinsSummary> UserRequestsToWatchRewardAdForSoftCcy::ExecuteAsync(TimeSpan adLoadTimeout) {
    constexpr AdPlacement placement = CanUserWatchAdForSoftCcy::Placement;
    Require(Use<CanUserWatchAdForSoftCcy>()->Execute());
    co_await Watch(placement, adLoadTimeout);

    // Read after the advert has ended, and kept in one variable so that the wallet and the
    // analytics event get the same amount.
    const SoftCcy reward = Config()->FreeSoftCcyAd().Reward;
    const auto coins = Profile()->ReceiveCcySoft(reward, "Reward for watching ad.");
    const auto watched = AdWatchedToCompletion();

    Analytics()->RewardAdWatchedForCoins(placement, reward);
    co_return {watched, {coins.OldBalance(), coins.NewBalance}};
}

Task<UserReceivesTokenDoublerPassSummary> UserRequestsToWatchRewardAdForTokenDoublerPass::Execute(TimeSpan adLoadTimeout) {
    constexpr AdPlacement placement = CanUserWatchAdForTokenDoublers::Placement;
    Require(Use<CanUserWatchAdForTokenDoublers>()->Execute());
    co_await Watch(placement, adLoadTimeout);

    const auto profile = Profile();
    const TokenDoublerPass& pass = Resolve<ITokenDoublerPassRepo>()->FreePass();
    const auto reward = profile->RewardTokenDoublerPass(pass);
    const auto watched = AdWatchedToCompletion();

    // The season count and the token balance are read after the grant, so they describe the
    // profile with the pass already rewarded.
    Analytics()->RewardAdWatchedForTokenDoublerPass(placement, pass.Type, profile->SeasonTokenDoublerCount(),
                                                    profile->Tokens().Available());
    co_return {watched, reward.Duration};
}

Task<UserWatchedRewardAdForWinStreakShieldSummary>
UserRequestsToWatchRewardAdForWinStreakShield::Execute(TimeSpan adLoadTimeout) {
    constexpr AdPlacement placement = CanUserWatchAdForWinStreakShield::Placement;
    Require(Use<CanUserWatchAdForWinStreakShield>()->Execute());
    co_await Watch(placement, adLoadTimeout);

    const auto shield = Profile()->RewardWinStreakShield();
    const auto watched = AdWatchedToCompletion();

    Analytics()->RewardAdWatchedForWinStreakShield(placement);
    co_return {watched, shield.EndTime};
}

Task<UserWatchedRewardAdForPerformanceBonusSummary>
UserRequestsToWatchRewardAdForPerformanceBonus::Execute(CharacterId selectedCharId, int p1Score, int p2Score,
                                                        TimeSpan adLoadTimeout) {
    constexpr AdPlacement placement = CanUserWatchAdForPerformanceBonus::Placement;
    Require(Use<CanUserWatchAdForPerformanceBonus>()->Execute(selectedCharId, p1Score, p2Score));
    // Sent before the advert starts, so a player who accepts and then closes the advert still
    // counts as having accepted.
    Analytics()->PerformanceBonusPromptAccepted(p1Score, p2Score);
    co_await Watch(placement, adLoadTimeout);

    // A copy of the balances, taken before the trophies are received. BuildRewards needs the
    // wallet as it stood before the grant.
    const WalletState walletBefore = Profile()->Wallet().State();
    const auto trophies = Profile()->ReceiveTrophies(selectedCharId, Config()->TrophyBonusAd().Reward);
    const auto watched = AdWatchedToCompletion();

    Analytics()->RewardAdWatchedForPerformanceBonus(placement);
    co_return {watched, Use<UserLevelsUpRewardSummaryBuilder>()->BuildRewards(trophies, walletBefore)};
}

void UserRejectsWatchingRewardAdForPerformanceBonus::Execute(int p1Score, int p2Score) {
    Guarded([&] {
        // The delay comes first, so it is already in place if sending the event fails.
        Resolve<IAdsRegulator>()->DelayPlacementUntil(CanUserWatchAdForPerformanceBonus::Placement,
                                                      GameDay::Tomorrow().ToUniversalTime());
        Analytics()->PerformanceBonusPromptRejected(p1Score, p2Score);
    });
}

FreeCoinsSummary AppRequestsFreeCoinsSummary::Execute() {
    // Read once for both: each read of a remote value looks it up and parses it again.
    const IFreeSoftCcyAdConfig ad = Config()->FreeSoftCcyAd();
    // The reward is filled in even when the advert is not available, so callers must look at
    // Available.
    return {Use<CanUserWatchAdForSoftCcy>()->Execute(ad), ad.Reward};
}

} // namespace Quandrel::Games::Vtx
