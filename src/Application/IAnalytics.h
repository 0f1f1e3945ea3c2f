/*
 * Defines the interface through which the game reports what players do, with the enums and the
 * struct that its arguments need. Callers pass in all the context an event needs, often values
 * that must be read before the action changes them. SetCurrentScreen alone returns a value; the
 * other operations are one-way notifications.
 */
#pragma once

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
#include "Domain/Economy/Wallet.h"
#include "Domain/Events/WinStreakEvent.h"
#include "Domain/Summaries/MatchSummaries.h"
#include "Domain/Summaries/RewardSummaries.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Games.Core/Commerce/Money.h"

#include <boost/describe/enum.hpp>

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace Quandrel::Games::Vtx {

// Declarations are enough here, because the interface uses these types only through references,
// Ref and vector aliases passed by reference. Code that builds or reads such a vector must include
// the full definition.
class InventoryCharacter;
class UserProfile;
struct ActiveChallenge;

/// Where a power pack was opened.
BOOST_DEFINE_ENUM_CLASS(PowerPackOpenSite, LevelUp, SeasonPass_Bonus, SeasonPass_Free, SeasonPass_Premium, Shop, SpecialPack)

/// Where the player ran short of a currency.
BOOST_DEFINE_ENUM_CLASS(VirtualCcySpendSite, ChallengePurchase, CharacterUpgrade, CoinPackPurchase, CreditPackPurchase,
                        PowerPackPurchase, TokenDoublerTopup, AvatarConversion, WinStreakEvent)

/// Where the player stood when a match ended, before its rewards.
struct MatchStanding {
    // A default-built standing has Winner 0, which is neither player, so the winner must be set
    // before the standing is reported.
    int LeagueNum = 0;
    int Rank = 0;
    int TokensAvailable = 0;
    /// 1 for the player, 2 for the opponent.
    int Winner = 0;
};

/// One operation for each tracked action. None lets a failure reach its caller.
class IAnalytics : public virtual Object {
public:
    using Challenges = std::vector<ActiveChallenge>;
    using Characters = std::vector<InventoryCharacter>;
    using StorePrice = std::optional<Money>;

    // Sessions and screens.
    virtual void Initialise(const Ref<UserProfile>& userProfile, const std::string& userId) = 0;
    /// False for a screen that is not reported.
    virtual bool SetCurrentScreen(const std::type_info& screenType) = 0;
    virtual void UnsupportedProfileVersion(int currentVersion, int maxSupportedVersion) = 0;

    // Onboarding.
    virtual void Onboarding(OnboardingStep step) = 0;
    // The first match has operations of its own beside Onboarding, and its outcome is told by
    // which one is called, not by an argument.
    virtual void OnboardingFirstMatchLose() = 0;
    virtual void OnboardingFirstMatchStart() = 0;
    virtual void OnboardingFirstMatchWin() = 0;

    // Matches.
    virtual void MatchStart(const std::string& matchId, bool arenaChanged, CharacterId p1CharacterId, int p1Rank, int p1Power,
                            float p2BotRating, CharacterId p2CharacterId, int p2Power) = 0;
    // Capture the standing before the rewards are applied: a player whom the match lifts from rank
    // 4 to rank 5 is reported with 4.
    virtual void MatchComplete(const MatchResults& results, const MatchStanding& standing) = 0;

    // Progression.
    virtual void ChallengesExpired(const Challenges& dailyChallenges, int leagueNum) = 0;
    virtual void CharacterUpgrade(const InventoryCharacter& character, SoftCcy price, const Characters& characters) = 0;
    virtual void LaunchPartyComplete(int eventDay) = 0;
    virtual void LaunchPartyReward(CharacterId characterId) = 0;
    // An empty reward stands for a level that gave none.
    virtual void LevelUp(int levelNum, const std::optional<ILevelUpRewardSummary>& reward) = 0;
    // An empty winStreakBonus says that no bonus applies, which differs from a bonus of 0.
    virtual void PowerPackOpen(PowerPackOpenSite site, const OpenedPowerPackSummary& pack, const Characters& characters,
                               std::optional<int> winStreakBonus) = 0;
    virtual void RankUp(const Rank& rank, const SoftCcyUpdateSummary& reward, CharacterId characterId) = 0;
    virtual void SeasonStart(int seasonNum, bool wasVip) = 0;
    virtual void SkinEventCollect(SkinEventId eventId, CharacterId characterId, int eventDay) = 0;
    // The day comes before the season here, while VipPurchase takes the season first, and the
    // compiler cannot catch a swap of ints. Day 3 of season 12 at tier 7 is 3, 12, 7 here and 12,
    // 3, 7 there.
    virtual void TierUp(int seasonDay, int seasonNum, int tierNum, const Challenges& seasonChallenges) = 0;
    virtual void TrophiesReset(int seasonNum) = 0;

    // Purchases with real money.
    virtual void AdBlockPurchase(AdBlockType type, const StorePrice& price, SpendProfile spendProfilePrePurchase) = 0;
    // An empty price means that no store price was at hand, not that the pack was free. Read the
    // spend profile before the purchase is recorded, since the purchase itself may change it.
    virtual void GemPackPurchase(GemPackType type, const StorePrice& price, HardCcy amount,
                                 SpendProfile spendProfilePrePurchase) = 0;
    virtual void SpecialPackPurchase(SpecialPackType type, const StorePrice& price, SpendProfile spendProfilePrePurchase) = 0;
    virtual void VipPurchase(SeasonVipType type, const StorePrice& price, int seasonNum, int seasonDay, int tierNum,
                             SpendProfile spendProfilePrePurchase) = 0;

    // Purchases with the game's currencies.
    virtual void AvatarPurchase(AvatarId avatarId, FirmCcy price) = 0;
    virtual void ChallengePurchase(const std::string& challenge, HardCcy price) = 0;
    virtual void CharacterSkinPurchase(CharacterId characterId, SkinId skinId, FirmCcy price) = 0;
    virtual void CoinPackPurchase(CoinPackType type, HardCcy price) = 0;
    virtual void CreditPackPurchase(CreditPackType type, HardCcy price) = 0;
    // Reports a purchase that did not go through: sku names what the player wanted, and site where
    // it was refused.
    virtual void InsufficientVirtualCcy(const std::string& sku, VirtualCcySpendSite site) = 0;
    virtual void PowerPackPurchase(PowerPackType type, HardCcy price) = 0;
    // Doublers take an ICurrency, so the price is not tied to one currency type as the HardCcy
    // prices of coin, credit and power packs are.
    virtual void TokenDoublerPackPurchase(TokenDoublerPackType type, ICurrency price) = 0;
    virtual void TokenDoublerPassPurchase(TokenDoublerPassType type, ICurrency price, int doublersBalance,
                                          int tokensAvailable) = 0;
    virtual void WinStreakShieldPurchase(HardCcy price) = 0;

    // Adverts.
    virtual void InterstitialAdWatched(AdPlacement placement) = 0;
    // Accepting the prompt is reported apart from watching the advert, so an acceptance alone does
    // not show that a bonus was earned.
    virtual void PerformanceBonusPromptAccepted(int p1Score, int p2Score) = 0;
    virtual void PerformanceBonusPromptRejected(int p1Score, int p2Score) = 0;
    // Shared by the different kinds of reward; the placement is the only clue to which one was
    // given up.
    virtual void RewardAdCancelledByUser(AdPlacement placement) = 0;
    virtual void RewardAdWatchedForCoins(AdPlacement placement, SoftCcy reward) = 0;
    virtual void RewardAdWatchedForPerformanceBonus(AdPlacement placement) = 0;
    // Takes the same pass type and balances as TokenDoublerPassPurchase, with the placement in
    // place of a price, so passes from adverts and paid ones can be compared.
    virtual void RewardAdWatchedForTokenDoublerPass(AdPlacement placement, TokenDoublerPassType passType, int doublersBalance,
                                                    int tokensAvailable) = 0;
    virtual void RewardAdWatchedForTokenDoublers(AdPlacement placement, int reward, int balance) = 0;
    virtual void RewardAdWatchedForWinStreakShield(AdPlacement placement) = 0;
};

} // namespace Quandrel::Games::Vtx
