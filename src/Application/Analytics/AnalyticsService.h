/*
 * Turns game actions into analytics reports. Callers reach the service through the interfaces it
 * implements; the report methods wrap their work in Guard, build parameters and pass them to the
 * cloud, the attribution service or both. Messages from the bus are a second way in, opened by
 * Start. The onboarding counts in state are the only data of its own that the service keeps
 * between calls.
 */
#pragma once

#include "Application/Analytics/AnalyticsAdapters.h"
#include "Application/Analytics/AnalyticsState.h"
#include "Application/Analytics/CloudAnalytics.h"
#include "Application/IAnalytics.h"
#include "Application/Messages/AdMessages.h"
#include "Application/Services/RunningService.h"
#include "Application/UseCases/Summaries/MatchResults.h"
#include "Core/Currency.h"
#include "Core/Ids.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain.Static/Models/AdBlock.h"
#include "Domain.Static/Models/AdPlacement.h"
#include "Domain.Static/Models/CurrencyPacks.h"
#include "Domain.Static/Models/PowerPack.h"
#include "Domain.Static/Models/Rank.h"
#include "Domain.Static/Models/SeasonVip.h"
#include "Domain.Static/Models/Skin.h"
#include "Domain.Static/Models/SpecialPack.h"
#include "Domain.Static/Models/TokenDoublers.h"
#include "Domain/DomainMessages.h"
#include "Domain/Economy/Wallet.h"
#include "Domain/IDomainAnalytics.h"
#include "Domain/Inventory/InventoryCharacter.h"
#include "Domain/Profile/UserProfile.h"
#include "Domain/Summaries/MatchSummaries.h"
#include "Domain/Summaries/RewardSummaries.h"
#include "Quandrel.Core/Lifetime/IScope.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"
#include "Quandrel.Games.Core/Security/AuthMessages.h"
#include "Quandrel.Games.Core/Stores/ScopedStoreFactory.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Quandrel::Games::Vtx {

/// The catalogue of analytics events: what each tracked action sends to the cloud and to the attribution service.
/// A failure is logged and ends that action's reporting; it never reaches the caller.
class AnalyticsService final : public IAnalytics, public IDomainAnalytics, public IRunningAnalyticsService {
public:
    // The store factory is used only to create the state's store and is not kept; the other
    // arguments are kept for the life of the service.
    AnalyticsService(Ref<CloudAnalytics> cloud, Ref<IAttributionAnalytics> attribution,
                     const Ref<IScopedLocalNameValueStoreFactory>& stores, Ref<IMessageBus> messageBus);

    void Start(const Ref<IScope>& scope) override;

    // Sessions and onboarding.
    void Initialise(const Ref<UserProfile>& userProfile, const std::string& userId) override;
    bool SetCurrentScreen(const std::type_info& screenType) override;
    void UnsupportedProfileVersion(int currentVersion, int maxSupportedVersion) override;
    void Onboarding(OnboardingStep step) override;
    void OnboardingFirstMatchLose() override;
    void OnboardingFirstMatchStart() override;
    void OnboardingFirstMatchWin() override;
    void SpendEvaluationComplete(SpendProfile spendProfile) override;

    // Matches and progression.
    void MatchStart(const std::string& matchId, bool arenaChanged, CharacterId p1CharacterId, int p1Rank, int p1Power,
                    float p2BotRating, CharacterId p2CharacterId, int p2Power) override;
    // The standing supplies what the results lack: league, rank, tokens and winner.
    void MatchComplete(const MatchResults& results, const MatchStanding& standing) override;
    void ChallengesExpired(const Challenges& dailyChallenges, int leagueNum) override;
    void CharacterUpgrade(const InventoryCharacter& character, SoftCcy price, const Characters& characters) override;
    void LaunchPartyComplete(int eventDay) override;
    void LaunchPartyReward(CharacterId characterId) override;
    void LevelUp(int levelNum, const std::optional<ILevelUpRewardSummary>& reward) override;
    void PowerPackOpen(PowerPackOpenSite site, const OpenedPowerPackSummary& pack, const Characters& characters,
                       std::optional<int> winStreakBonus) override;
    void RankUp(const Rank& rank, const SoftCcyUpdateSummary& reward, CharacterId characterId) override;
    void SeasonStart(int seasonNum, bool wasVip) override;
    void SkinEventCollect(SkinEventId eventId, CharacterId characterId, int eventDay) override;
    void TierUp(int seasonDay, int seasonNum, int tierNum, const Challenges& seasonChallenges) override;
    void TrophiesReset(int seasonNum) override;
    void WinStreakEventExpired(int maxWinStreak, int resetCount) override;

    // Purchases and adverts.
    void AdBlockPurchase(AdBlockType type, const StorePrice& price, SpendProfile spendProfilePrePurchase) override;
    // The price is what the store charges, the amount the gems received; both are reported.
    void GemPackPurchase(GemPackType type, const StorePrice& price, HardCcy amount,
                         SpendProfile spendProfilePrePurchase) override;
    void SpecialPackPurchase(SpecialPackType type, const StorePrice& price, SpendProfile spendProfilePrePurchase) override;
    void VipPurchase(SeasonVipType type, const StorePrice& price, int seasonNum, int seasonDay, int tierNum,
                     SpendProfile spendProfilePrePurchase) override;
    void AvatarPurchase(AvatarId avatarId, FirmCcy price) override;
    void ChallengePurchase(const std::string& challenge, HardCcy price) override;
    void CharacterSkinPurchase(CharacterId characterId, SkinId skinId, FirmCcy price) override;
    void CoinPackPurchase(CoinPackType type, HardCcy price) override;
    void CreditPackPurchase(CreditPackType type, HardCcy price) override;
    // The sku names the item the user could not afford; nothing is reported as spent.
    void InsufficientVirtualCcy(const std::string& sku, VirtualCcySpendSite site) override;
    void PowerPackPurchase(PowerPackType type, HardCcy price) override;
    // ICurrency leaves the kind of currency open, unlike the fixed types of the other in-game
    // purchases.
    void TokenDoublerPackPurchase(TokenDoublerPackType type, ICurrency price) override;
    void TokenDoublerPassPurchase(TokenDoublerPassType type, ICurrency price, int doublersBalance, int tokensAvailable) override;
    void WinStreakShieldPurchase(HardCcy price) override;
    void InterstitialAdWatched(AdPlacement placement) override;
    void PerformanceBonusPromptAccepted(int p1Score, int p2Score) override;
    void PerformanceBonusPromptRejected(int p1Score, int p2Score) override;
    void RewardAdCancelledByUser(AdPlacement placement) override;
    void RewardAdWatchedForCoins(AdPlacement placement, SoftCcy reward) override;
    void RewardAdWatchedForPerformanceBonus(AdPlacement placement) override;
    void RewardAdWatchedForTokenDoublerPass(AdPlacement placement, TokenDoublerPassType passType, int doublersBalance,
                                            int tokensAvailable) override;
    // The reward is sent as doublers_count and the balance as doublers_balance; both are int, so a
    // swap would compile.
    void RewardAdWatchedForTokenDoublers(AdPlacement placement, int reward, int balance) override;
    void RewardAdWatchedForWinStreakShield(AdPlacement placement) override;

private:
    // Runs one report at once and returns its result. Because the lambda has finished when Guard
    // returns, it may capture the caller's arguments by reference. The caller passes __func__ from
    // outside the lambda; inside, it would name the lambda's operator() instead of the method.
    // Work done before an exception is not undone: a purchase whose event fails has already set
    // the spend status.
    template <class Report>
    static auto Guard(std::string_view name, Report report) -> decltype(report()) {
        try {
            return report();
        } catch (...) {
            // The exception has to be fetched inside the handler, and catch (...) also takes types
            // not derived from std::exception.
            QdLog::Error("Unable to log analytics event.", {Arg::String("name", name), Arg::Exception(std::current_exception())});
            // Builds the default of the report's type: false for SetCurrentScreen, and void() for
            // the reports without a result. A new report with a result therefore needs a type that
            // can be built without arguments, and callers cannot tell that default from a real
            // answer.
            return decltype(report())();
        }
    }

    // These three have no Guard of their own and are to be called from within a guarded report.
    void LogOnboardingAttempt(OnboardingStep step, int count);
    void LogDoublerPass(TokenDoublerPassType type, int doublersBalance, int tokensAvailable);
    // The reward holds the entries that go before the placement; leave it out when the event needs
    // the placement alone.
    void LogRewardAdComplete(AdPlacement placement, AnalyticsParameters reward = {});

    void OnAdRevenueReported(const AdRevenueReported& message);
    void OnUserProfileReset();
    void OnUserSignedIn(const UserSignedIn& message);
    void OnUserSignedOut();
    void OnUserSpendProfileUpdated(const UserSpendProfileUpdated& message);

    Ref<CloudAnalytics> cloud;
    // Called without a null check, so a setup without attribution needs NullAttributionAnalytics
    // rather than an empty reference.
    Ref<IAttributionAnalytics> attribution;
    // Counts of tutorial and first-match starts, cleared on a profile reset.
    AnalyticsState state;
    // Needed only by Start.
    Ref<IMessageBus> messageBus;
};

} // namespace Quandrel::Games::Vtx
