/*
 * Declares the profile as one object that owns its parts, among them the wallet, the inventory,
 * the season and the timed events. Most getters forward to a part or derive a value from several,
 * while the operations are grouped by what causes them. The parts keep their own change marks,
 * which Save combines with the profile's. UserProfileState is the form that goes in through the
 * constructor and comes out through State. The writing is left to whoever handles
 * SaveUserProfileRequested.
 */
#pragma once

#include "Core/Currency.h"
#include "Core/Ids.h"
#include "Core/UpdatedField.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain.Static/Models/Achievement.h"
#include "Domain.Static/Models/AdBlock.h"
#include "Domain.Static/Models/AdPlacement.h"
#include "Domain.Static/Models/CurrencyPacks.h"
#include "Domain.Static/Models/Level.h"
#include "Domain.Static/Models/PowerPack.h"
#include "Domain.Static/Models/Season.h"
#include "Domain.Static/Models/SeasonTierReward.h"
#include "Domain.Static/Models/SeasonVip.h"
#include "Domain.Static/Models/Skin.h"
#include "Domain.Static/Models/SpecialPack.h"
#include "Domain.Static/Models/TokenDoublers.h"
#include "Domain/Challenges/ActiveChallenge.h"
#include "Domain/Challenges/ChallengeSet.h"
#include "Domain/Challenges/Challenges_Daily.h"
#include "Domain/Challenges/Challenges_Season.h"
#include "Domain/DomainConfig.h"
#include "Domain/Economy/AdRevenueHistory.h"
#include "Domain/Economy/Offers.h"
#include "Domain/Economy/PurchaseGovenor.h"
#include "Domain/Economy/PurchaseHistory.h"
#include "Domain/Economy/Shortfall.h"
#include "Domain/Economy/SpendProfiler.h"
#include "Domain/Economy/Wallet.h"
#include "Domain/Events/SkinEvent.h"
#include "Domain/Events/WelcomePartyEvent.h"
#include "Domain/Events/WinStreakEvent.h"
#include "Domain/History/MatchStats.h"
#include "Domain/History/UserHistory.h"
#include "Domain/Inventory/Inventory.h"
#include "Domain/Inventory/InventoryCharacter.h"
#include "Domain/Inventory/PowerPackRewards.h"
#include "Domain/ModelBase.h"
#include "Domain/Profile/IUserSpendProfiler.h"
#include "Domain/Profile/Milestone.h"
#include "Domain/Profile/NextDayTimer.h"
#include "Domain/Profile/ProfileServices.h"
#include "Domain/Profile/UserProfileState.h"
#include "Domain/Seasons/PendingSeasonRewards.h"
#include "Domain/Seasons/SeasonSummaries.h"
#include "Domain/Seasons/Tokens.h"
#include "Domain/Seasons/UserSeason.h"
#include "Domain/Summaries/MatchSummaries.h"
#include "Domain/Summaries/PurchaseSummaries.h"
#include "Domain/Summaries/RewardSummaries.h"
#include "Domain/Summaries/SessionSummaries.h"
#include "Quandrel.Core/Lifetime/Frozen.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Time/DateTime.h"
#include "Quandrel.Core/Time/TimeSpan.h"
#include "Quandrel.Games.Core/Commerce/Money.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Games::Vtx {

/// The player's whole persistent state, and the rules by which it changes. Its const members are the read-only view.
///
/// An operation checks, changes the parts, broadcasts what happened and returns a summary. One that throws has
/// changed nothing. Operations do not save: the caller calls `Save` when its whole action is done.
class UserProfile : public IUserSpendProfiler, public ModelBase {
public:
    /// Builds a clean profile without broadcasting; throws when the state names something the design tables lack.
    UserProfile(const Ref<ProfileServices>& services, UserProfileState state);

    // A snapshot by value, gathered part by part; later changes to the profile do not reach it.
    UserProfileState State() const;

    /// Broadcasts `SaveUserProfileRequested` when something has changed, or when forced.
    void Save(bool force = false);

    // The player.
    const std::string& Name() const { return customName ? *customName : baseName; }
    // The name shown while customName is empty.
    const std::string& BaseName() const { return baseName; }
    // Set by UpdateName. Name tests whether a value is present and not its length, so an empty
    // string would still replace the base name.
    const std::optional<std::string>& CustomName() const { return customName; }
    DateTime CreateTime() const { return createTime; }
    TimeSpan TimeSinceRegistration() const;
    // Counts changes of game day and not spans of 24 hours, so it can read 1 only an hour after
    // registration.
    int GameDaysSinceInstall() const;
    // StartNewSession asks the same timer whether a new day is due.
    DateTime NextDayResetTime() const { return nextDayTimer.ResetTime; }
    UserProfileConfig Config() const { return services->Config->Profile(); }
    const UserHistory& History() const { return history; }
    // Gives out the part itself for changes; its own mark then counts at the next Save.
    UserHistory& History() { return history; }
    const MatchStatsState& Stats() const { return stats.State(); }
    const std::vector<Achievement>& Achievements() const { return *achievements; }
    bool HasAchievement(std::string_view id) const;

    // Progression.
    int TrophyCount() const { return inventory.TrophyCount(); }
    // Looked up from the trophy count on each call and not stored, so it follows every change in
    // trophies. The type needs Vtx:: because the member named Level hides it inside the class; the
    // same holds for the other getters named after their type.
    const Vtx::Level& Level() const;
    int League() const { return Level().LeagueNum; }
    Vtx::Milestone Milestone() const;

    /// How many times the top level has been reached.
    int LegendStatus() const { return legendStatus; }

    // Possessions.
    const Vtx::Wallet& Wallet() const { return wallet; }
    const Vtx::Inventory& Inventory() const { return inventory; }
    AvatarId SelectedAvatar() const { return inventory.SelectedAvatar(); }
    const InventoryCharacter& SelectedCharacter() const { return inventory.GetSelectedCharacter(); }
    const InventoryCharacter& FavouriteCharacter() const { return inventory.FavouriteCharacter(); }
    std::vector<InventoryCharacter> UpgradableCharacters() const { return inventory.UpgradableCharacters(); }
    bool HasPendingCharUpgrades() const { return inventory.NumCharactersWithUpgradesAvailable() > 0; }

    // The season pass and challenges.
    int SeasonNum() const { return season.Number(); }
    const Vtx::SeasonTier& SeasonTier() const { return season.Tier(); }
    TimeSpan SeasonElapsed() const { return season.Elapsed(); }
    int SeasonDay() const;
    std::optional<DateTime> SeasonRefreshTime() const { return season.RefreshTime(); }
    bool IsSeasonComplete() const { return season.IsComplete(); }
    bool IsVip() const { return season.IsVip(); }
    // Looks in the season history for the given season, while IsVip speaks of the running one.
    bool WasVip(int seasonNum) const { return season.History().WasVip(seasonNum); }
    const Vtx::Tokens& Tokens() const { return season.Tokens(); }
    int SeasonTokenDoublerCount() const { return season.TokenDoublerCount(); }
    std::optional<DateTime> SeasonTokenDoublerPassEndTime() const { return season.TokenDoublerPassEndTime(); }
    Vtx::SeasonRewardProgress SeasonRewardProgress() const { return season.GetRewardProgress(); }
    int PendingSeasonRewardsCount() const { return season.PendingRewardsCount(); }
    bool HasPendingSeasonRewards() const { return PendingSeasonRewardsCount() > 0; }
    SeasonBonusRewardStatus GetSeasonBonusRewardStatus() const { return season.GetBonusRewardStatus(); }
    SeasonTierRewardStatus GetSeasonTierRewardStatus(const Vtx::SeasonTier& tier, SeasonRewardKind kind) const;
    /// As above, against `SeasonTier()` found once for all the tiers a caller asks about.
    SeasonTierRewardStatus GetSeasonTierRewardStatus(const Vtx::SeasonTier& tier, SeasonRewardKind kind,
                                                     const Vtx::SeasonTier& reached) const {
        return season.GetTierRewardStatus(tier, kind, reached);
    }
    const Vtx::Challenges_Daily& Challenges_Daily() const { return dailyChallenges; }
    // Lives inside the season, so its state is stored with the season's, while the daily
    // challenges are a part of the profile itself.
    const Vtx::Challenges_Season& Challenges_Season() const { return season.Challenges(); }

    // Timed events.
    const Vtx::SkinEvent& SkinEvent() const { return skinEvent; }
    // Writable access for code that drives the event. The win streak event has only the const
    // form, so from outside it changes through the profile's methods.
    Vtx::SkinEvent& SkinEvent() { return skinEvent; }
    const WelcomePartyEvent& WelcomeParty() const { return welcomeParty; }
    WelcomePartyEvent& WelcomeParty() { return welcomeParty; }
    const Vtx::WinStreakEvent& WinStreakEvent() const { return winStreakEvent; }

    // Offers, spending and adverts.
    const std::vector<ActiveOffer>& ActiveOffers() const { return offers.Actives(); }
    // Empty when the offers hold no active one with this id.
    std::optional<ActiveOffer> TryGetActiveOffer(SpecialPackType id) const { return offers.TryGet(id); }
    std::optional<ActiveOffer> TryGetGlobalOffer() const { return offers.TryGetGlobalOffer(); }
    const Vtx::PurchaseHistory& PurchaseHistory() const { return purchaseHistory; }
    // Lets a caller ask beforehand what PayForDailyProduct would otherwise answer with an
    // exception.
    bool IsProductPurchaseRestricted(TokenDoublerPackType type) const;
    bool IsProductPurchaseRestricted(TokenDoublerPassType type) const;
    bool IsSpender() const { return purchaseHistory.IsSpender(); }
    // Can change with a store purchase, so an operation that reports the change reads it both
    // before and after recording the sale.
    Vtx::SpendProfile SpendProfile() const { return spendProfiler.SpendProfile(); }
    const IEvent<int>& SpendScoreUpdated() const { return spendProfiler.ScoreUpdated(); }
    // Rests on VIP status, ad block and spend profile together and is worked out on each call, so
    // a purchase can change it at once.
    Vtx::AdProfile AdProfile() const;
    // Every profile but NoAds allows reward adverts, OptIn and Light included.
    bool CanWatchRewardAds() const { return AdProfile() != Vtx::AdProfile::NoAds; }
    bool HasActiveAdBlock() const { return inventory.TryGetActiveAdBlock().has_value(); }

    // The passing of time.
    StartNewSessionSummary StartNewSession();
    // Only a player whose level is in the Golden league group has trophies rebalanced, down to the
    // lowest level of that league; for others TrophiesRebalanced keeps its default.
    StartNewSeasonSummary StartNewSeason(const Season& newSeason);
    // Does nothing while a skin event or a win streak event is active.
    void TryCreateWelcomeParty(const WelcomePartyConfig& config);

    // Matches.
    PrepareMatchSummary PrepareMatch(std::optional<CharacterId> characterId = std::nullopt);
    void StartMatch();
    MatchWonSummary MatchWon(const MatchStatsUpdate& statsUpdate, int tokenAward);
    MatchLostSummary MatchLost(const MatchStatsUpdate& statsUpdate);

    /// Also pays the rank and the level reached; levels that are leapt over pay nothing.
    ReceiveTrophiesSummary ReceiveTrophies(CharacterId characterId, int trophyDelta);

    // Purchases that the store has already charged for; `price` is absent when it gave none.
    PurchaseAdBlockSummary PurchaseAdBlock(const AdBlock& adBlock, const std::optional<Money>& price);
    // A missing price does not stop the sale; it is passed on to the purchase history as it is.
    PurchaseGemPackSummary PurchaseGemPack(const GemPack& gemPack, const std::optional<Money>& price);
    // The summary also lists the premium tier rewards that can be collected with the new status.
    PurchaseSeasonVipSummary PurchaseSeasonVip(const SeasonVip& seasonVip, const std::optional<Money>& price);
    PurchaseSpecialPackSummary PurchaseSpecialPack(const SpecialPack& specialPack, const std::optional<Money>& price);

    // Purchases with virtual currency; each answers with the shortfall, and changes nothing, when the wallet cannot pay.
    Bought<PurchaseAvatarSummary> PurchaseAvatar(AvatarId avatarId, FirmCcy price);
    Bought<PurchaseCoinPackSummary> PurchaseCoinPack(const CoinPack& coinPack);
    Bought<PurchaseCreditPackSummary> PurchaseCreditPack(const CreditPack& creditPack);
    // Opens the pack at once; the summary holds what came out of it.
    Bought<PurchasePowerPackSummary> PurchasePowerPack(const PowerPack& powerPack);
    // A success carries no data. Owning the skin already, or lacking the character, throws instead
    // of returning a shortfall.
    Bought<void> PurchaseSkin(CharacterId characterId, SkinId skinId, FirmCcy price);
    // Throws when the pack has no price or is restricted for the day. The pass below follows the
    // same rules.
    Bought<PurchaseTokenDoublerPackSummary> PurchaseTokenDoublerPack(const TokenDoublerPack& pack);
    Bought<PurchaseTokenDoublerPassSummary> PurchaseTokenDoublerPass(const TokenDoublerPass& pass);
    // The price comes from the active event and not from the caller; without an active event this
    // throws.
    Bought<PurchaseWinStreakShieldSummary> PurchaseWinStreakShield();
    // Only for a locked challenge that has a cost; otherwise it throws.
    Bought<UnlockChallengeSummary> UnlockChallenge_Daily(std::string_view challengeId);
    Bought<UpgradeCharacterSummary> UpgradeCharacter(CharacterId characterId);

    // Challenges and achievements.
    std::optional<UpdateChallengeProgressSummary> TryUpdateChallengeProgress_Daily(std::string_view id, int delta);
    bool TryUpdateChallengeProgress_Season(std::string_view id, int delta);
    CollectChallengeRewardSummary CollectChallengeReward_Daily(std::string_view challengeId);
    CollectChallengeRewardSummary CollectChallengeReward_Season(std::string_view challengeId);
    void CompleteAchievement(const Achievement& achievement);
    void ResetAchievements();

    // Season rewards.
    CollectSeasonRewardSummary_PowerPack CollectSeasonBonusReward();
    // Each of these methods serves one type of reward, so the caller must know what the tier holds
    // and pick the one that matches.
    CollectSeasonRewardSummary_Avatar CollectSeasonTierReward_Avatar(int tier, SeasonRewardKind kind);
    CollectSeasonRewardSummary_Badge CollectSeasonTierReward_Badge(int tier, SeasonRewardKind kind);
    CollectSeasonRewardSummary_CcyHard CollectSeasonTierReward_CcyHard(int tier, SeasonRewardKind kind);
    CollectSeasonRewardSummary_CcySoft CollectSeasonTierReward_CcySoft(int tier, SeasonRewardKind kind);
    CollectSeasonRewardSummary_PowerPack CollectSeasonTierReward_PowerPack(int tier, SeasonRewardKind kind);

    // Gifts; an amount must be positive.
    /// The avatar that the free gift hands over.
    static constexpr AvatarId FreeGift = AvatarId::Hand_Green;
    void CollectFreeGift();

    /// False when the character is not owned or already has the skin.
    bool CollectSkin(CharacterId characterId, SkinId skinId) { return inventory.TryAddSkin(characterId, skinId); }
    bool TryAddAvatar(AvatarId avatarId) { return inventory.TryAddAvatar(avatarId); }
    FirmCcyUpdateSummary ReceiveCcyFirm(FirmCcy count, std::string reason);
    HardCcyUpdateSummary ReceiveCcyHard(HardCcy count, std::string reason);
    SoftCcyUpdateSummary ReceiveCcySoft(SoftCcy count, std::string reason);
    // Shares its summary type with the purchase, as both report the count before and after.
    PurchaseTokenDoublerPackSummary RewardTokenDoublers(int count);
    RewardTokenDoublerPassSummary RewardTokenDoublerPass(const TokenDoublerPass& pass);
    RewardWinStreakShieldSummary RewardWinStreakShield();

    // Choices.
    void UpdateName(std::string newName);
    AvatarId SelectAvatar(AvatarId avatarId) { return inventory.SelectAvatar(avatarId); }
    // Without a skinId, the choice of skin is left to the inventory.
    const InventoryCharacter& SelectCharacter(CharacterId characterId, std::optional<SkinId> skinId = std::nullopt);
    void SelectCharacterSkin(CharacterId characterId, SkinId skinId);

    // The amount must already be in US dollars; nothing is converted here.
    void RecordAdRevenue(double adRevenueInUsd) { adRevenueHistory.RecordRevenue(adRevenueInUsd); }

    // Spending signals. These alone save by themselves.
    void MatchCompleted() override;
    void NegativeAction() override;
    void PositiveAction() override;

private:
    // Run by StartNewSession once the timer has confirmed a new day.
    void StartNewDay();
    void StartEvents();
    // Built anew at each use, since the league, the characters and the unfinished season
    // challenges can all have changed.
    ChallengeDraw DailyChallengeDraw() const;
    void AnnounceTier(const UpdatedField<Vtx::SeasonTier>& tier);
    // Daily and season sets both arrive as a ChallengeSet, so one method serves the two; either
    // way the tokens go to the season.
    CollectChallengeRewardSummary CollectChallengeReward(ChallengeSet& challenges, std::string_view challengeId);

    std::optional<ILevelUpRewardSummary> PayLevelReward(const Vtx::Level& level);
    std::optional<ILevelUpRewardSummary> UnlockCharacter(CharacterId characterId, const Vtx::Level& level);
    // The reason goes to the wallet with any currency that comes out of the pack.
    OpenedPowerPackSummary OpenPowerPack(const PowerPack& powerPack, const std::string& reason);
    OpenedPowerPackSummary ApplyRewards(PowerPackType type, const PowerPackRewards& rewards, const std::string& reason);
    PurchaseTokenDoublerPackSummary AddTokenDoublers(int count);

    /// Spends nothing when the wallet cannot pay, and says what it lacks.
    std::optional<Shortfall> TrySpend(ICurrency price, std::string reason);
    // Charges nothing, as the money has already changed hands. The comment is kept with the
    // history entry, for a sale that did not go as planned.
    void RecordStorePurchase(ProductType type, std::string productId, const std::optional<Money>& price,
                             std::optional<std::string> comment = std::nullopt);
    // Empty when paid, the shortfall when not, and an exception while the product is restricted.
    // It hands over no goods; the caller does that next.
    std::optional<Shortfall> PayForDailyProduct(ProductType type, std::string_view name, ICurrency price, std::string_view noun);

    // What the rules need from outside, such as the message bus, the configuration, the design
    // tables and the reward calculator. None of it goes into State.
    Ref<ProfileServices> services;

    // Looked up by id; CompleteAchievement adds no second entry with an id already present.
    Frozen<std::vector<Achievement>> achievements;
    std::string baseName;
    std::optional<std::string> customName;
    // The basis for both TimeSinceRegistration and GameDaysSinceInstall.
    DateTime createTime;
    // Stored and not derived from trophies, since the trophy count can fall again after the top
    // level was reached.
    int legendStatus;
    NextDayTimer nextDayTimer;

    // From here on, each member keeps its own state. A new one needs a line in the constructor and
    // in State.
    AdRevenueHistory adRevenueHistory;
    Vtx::Challenges_Daily dailyChallenges;
    UserHistory history;
    Vtx::Inventory inventory;
    Offers offers;
    // Holds the names of products already bought this game day; StartNewDay resets it.
    PurchaseGovenor purchaseGovenor;
    // Must stay above spendProfiler, which is constructed from it; the other way round, the
    // profiler would receive a history not yet built.
    Vtx::PurchaseHistory purchaseHistory;
    // Takes the token doublers and the VIP status as well as tier progress and the season
    // challenges.
    UserSeason season;
    Vtx::SkinEvent skinEvent;
    SpendProfiler spendProfiler;
    MatchStats stats;
    Vtx::Wallet wallet;
    WelcomePartyEvent welcomeParty;
    Vtx::WinStreakEvent winStreakEvent;
};

using IUserProfile = UserProfile;
using IReadonlyUserProfile = UserProfile;

/// Asks the storage to write the profile.
struct SaveUserProfileRequested {
    // Refers to the profile itself and not to a snapshot, so a handler that takes State later gets
    // the values of that moment.
    Ref<Vtx::UserProfile> UserProfile;
    bool IsImportant = false; ///< Worth backing up at once.
};

} // namespace Quandrel::Games::Vtx
