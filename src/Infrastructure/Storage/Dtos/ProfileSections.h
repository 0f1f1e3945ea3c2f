/*
 * Plain records that carry a profile between the game's state and its JSON text. ProfileSections
 * is the root; ToSections fills the tree from the domain state and ToState reads it back. The
 * records check nothing themselves, so a freshly read one may hold negative counts, numbers that
 * no enum has, or absent lists, and only the mapping to state sorts these out. Each record names
 * its fields for JSON either through QD_JSON_FIELDS or through a JsonFields method that gives them
 * shorter stored names.
 */
#pragma once

#include "Quandrel.Core/Json/JsonFields.h"
#include "Quandrel.Core/Math/Decimal.h"
#include "Quandrel.Core/Time/DateTime.h"
#include "Quandrel.Games.Core/Device/QdVersion.h"

#include <optional>
#include <string>
#include <vector>

/// The stored form of a profile. These names and their order are the file format: to change them, add a version.
/// Ids and states are stored as their numbers, whether or not this build knows them.
namespace Quandrel::Games::Vtx::Infrastructure::Dtos {

/// A stored list may be absent, which is not the same as empty: it can mean that the record is broken.
template <class T>
using List = std::optional<std::vector<T>>;

// Shared by the daily challenges and the season's. For a season challenge, loading ignores
// IsLocked and Cost, whatever is stored there.
struct ActiveChallengeDto {
    // Absent means that there is no cost, and it stays absent on loading; it is not turned into a
    // cost of 0.
    std::optional<int> Cost;
    int Count = 0;
    std::string Id;
    bool InMatch = false;
    bool IsLocked = false;
    std::optional<int> RequiredCharId;
    int RewardTokenCount = 0;
    int Slot = 0;
    int Status = 0;
    // Loading holds this to at least 1, so the default of 0 comes back as 1, with a warning.
    int TargetCount = 0;
    int Type = 0;

    QD_JSON_FIELDS(Cost, Count, Id, InMatch, IsLocked, RequiredCharId, RewardTokenCount, Slot, Status, TargetCount, Type)
};

// Both lists must be present for a profile to load, though either may be empty. An absent one
// makes MapChallenges throw.
struct ChallengesDto {
    List<ActiveChallengeDto> Actives;
    List<std::string> Pools; ///< One key list per daily slot.

    QD_JSON_FIELDS(Actives, Pools)
};

struct AdRevenueHistoryDto {
    int Count = 0;
    // Held on loading between 0 and the largest double; a value that is not a number loads as 0.
    double TotalRevenueInUsd = 0;

    static AdRevenueHistoryDto CreateEmpty() { return {}; }

    // Names and members pair up by position: C is Count, TR is TotalRevenueInUsd. Insert a new
    // name and its member at the same place in both.
    void JsonFields(auto& field) { field.Each("C, TR", Count, TotalRevenueInUsd); }
};

/// When the prompt of a skin event or special pack was last shown.
struct LastShownDto {
    int Id = 0;
    DateTime Time;

    QD_JSON_FIELDS(Id, Time)
};

/// Hsa stands for an announcement on the home screen.
struct HistoryDto {
    using SkinEventDto = LastShownDto;
    using SpecialPackOfferDto = LastShownDto;

    bool CompletedTutorial = false;
    int DaysPlayed = 0;
    bool DismissedCharacterSelectRankInfo = false;
    bool ForcedCharacterSelect = false;
    // Inside this struct SkinEventDto is the alias above, an id with a time, and not the section
    // record of the same name further down.
    std::vector<SkinEventDto> LastSkinEventsShown;
    int LastOpponent = 0;
    std::optional<DateTime> LastFreeGiftShownHsa;
    std::optional<DateTime> LastInAppReviewRequest;
    std::optional<DateTime> LastPreMatchTokenDoublersTopUp;
    int LastSeasonAnnouncement = 0;
    std::optional<DateTime> LastSignInReminderHsa;
    std::vector<SpecialPackOfferDto> LastSpecialPackOffersShown;
    std::optional<DateTime> LastSysNotificationAuthRequest;
    // The state keeps these three numbers as one nested value, and the next three likewise. They
    // are flattened here, so the part before the underscore tells which group a field belongs to.
    int LastVipConversionHsa_FinalDay = 0;
    int LastVipConversionHsa_MaxTier = 0;
    int LastVipConversionHsa_SeasonStart = 0;
    int LastVipConversionPrompt_FinalDay = 0;
    int LastVipConversionPrompt_MaxTier = 0;
    int LastVipConversionPrompt_SeasonStart = 0;
    std::optional<DateTime> LastWinStreakEventHsa;
    int MatchesToday = 0;
    bool ShownPowerPackShopUnlockedHsa = false;
    bool ShownWelcomePartyEvent = false;
    bool ShownWelcomePartyEventReminder = false;
    TimeSpan TimeActive;
    DateTime TimeLastMatchPlayed;

    QD_JSON_FIELDS(CompletedTutorial, DaysPlayed, DismissedCharacterSelectRankInfo, ForcedCharacterSelect, LastSkinEventsShown,
                   LastOpponent, LastFreeGiftShownHsa, LastInAppReviewRequest, LastPreMatchTokenDoublersTopUp,
                   LastSeasonAnnouncement, LastSignInReminderHsa, LastSpecialPackOffersShown, LastSysNotificationAuthRequest,
                   LastVipConversionHsa_FinalDay, LastVipConversionHsa_MaxTier, LastVipConversionHsa_SeasonStart,
                   LastVipConversionPrompt_FinalDay, LastVipConversionPrompt_MaxTier, LastVipConversionPrompt_SeasonStart,
                   LastWinStreakEventHsa, MatchesToday, ShownPowerPackShopUnlockedHsa, ShownWelcomePartyEvent,
                   ShownWelcomePartyEventReminder, TimeActive, TimeLastMatchPlayed)
};

struct InventoryAdBlockDto {
    DateTime EndTime;
    int Type = 0;

    QD_JSON_FIELDS(EndTime, Type)
};

struct InventoryCharacterDto {
    int Id = 0;
    int MatchesPlayed = 0;
    int PowerLevel = 0;
    int PowerPointsCount = 0;
    int SelectedSkinId = 0;
    // Required on loading: a character without this list makes the whole inventory, and with it
    // the profile, fail to load. An empty list is accepted.
    List<int> SkinIds;
    int TrophyCount = 0;

    QD_JSON_FIELDS(Id, MatchesPlayed, PowerLevel, PowerPointsCount, SelectedSkinId, SkinIds, TrophyCount)
};

struct InventorySeasonBadgeDto {
    int SeasonNum = 0;

    // Written by hand to store the number as SN in place of the member's name.
    void JsonFields(auto& field) { field("SN", SeasonNum); }
};

struct InventoryDto {
    std::optional<InventoryAdBlockDto> AdBlock;
    // The one list of the inventory that may be absent: it then loads as a list with avatar 0
    // alone. Characters and SeasonBadges must be there.
    List<int> Avatars;
    int BestTrophyCount = 0;
    List<InventoryCharacterDto> Characters;
    List<InventorySeasonBadgeDto> SeasonBadges;
    // When absent, avatar 0 is selected on loading.
    std::optional<int> SelectedAvatar;
    int SelectedCharacter = 0;

    QD_JSON_FIELDS(AdBlock, Avatars, BestTrophyCount, Characters, SeasonBadges, SelectedAvatar, SelectedCharacter)
};

// Apart from the InProgress flag, every member is a whole number that cannot go below zero.
// MapStats relies on this and holds them all at once, so an int that may be negative does not
// belong here: it would load as 0.
struct MatchStatsDto {
    int Abandoned = 0;
    int Balls = 0;
    bool InProgress = false;
    int LossStreak = 0;
    int PerfectMatches = 0;
    int Played = 0;
    int PointsLost = 0;
    int PointsWon = 0;
    int ReturnsHit_Chop = 0;
    int ReturnsHit_Drive = 0;
    int ReturnsHit_Flip = 0;
    int ReturnsHit_Loop = 0;
    int ReturnsHit_Push = 0;
    int ReturnsHit_Smash = 0;
    int UnchallengedStreak = 0;
    int WinStreak = 0;
    int Won = 0;

    // Serves JSON and also WithCountsHeld, which passes a visitor that corrects the ints in place.
    // The stored names therefore turn up in its warnings: a stored W of -3 loads as 0 and is
    // reported as Stats.W. Names pair with members by position within each call.
    void JsonFields(auto& field) {
        field.Each("A, B, IP, LS, PM", Abandoned, Balls, InProgress, LossStreak, PerfectMatches);
        field.Each("P, PL, PW", Played, PointsLost, PointsWon);
        field.Each("RHC, RHD, RHF", ReturnsHit_Chop, ReturnsHit_Drive, ReturnsHit_Flip);
        field.Each("RHL, RHP, RHS", ReturnsHit_Loop, ReturnsHit_Push, ReturnsHit_Smash);
        field.Each("US, WS, W", UnchallengedStreak, WinStreak, Won);
    }
};

struct ActiveOfferDto {
    DateTime EndTime;
    int Id = 0;
    DateTime StartTime;

    QD_JSON_FIELDS(EndTime, Id, StartTime)
};

struct OffersHistoryDto {
    DateTime EndTime;
    int Id = 0;
    bool Purchased = false;

    QD_JSON_FIELDS(EndTime, Id, Purchased)
};

// These are plain vectors, unlike the List members elsewhere, so loading cannot tell an absent
// list from an empty one and treats both as no offers.
struct OffersDto {
    std::vector<ActiveOfferDto> Actives;
    std::vector<OffersHistoryDto> History;

    QD_JSON_FIELDS(Actives, History)
};

struct PurchaseDto {
    std::optional<std::string> Comment;
    Decimal Price;
    int PriceCcy = 0;
    std::optional<std::string> PriceCcyCode;
    std::string ProductId;
    int ProductType = 0;
    DateTime Timestamp;

    QD_JSON_FIELDS(Comment, Price, PriceCcy, PriceCcyCode, ProductId, ProductType, Timestamp)
};

struct PurchaseGovenorDto {
    std::vector<std::string> Restricted;

    QD_JSON_FIELDS(Restricted)
};

// An absent list and an absent section both load as an empty history, without a log entry.
struct PurchaseHistoryDto {
    List<PurchaseDto> Purchases;

    QD_JSON_FIELDS(Purchases)
};

// Wraps a single number so that its absence can be told from tier 0. Without this record the
// season does not load.
struct PendingSeasonBonusRewardsDto {
    int LastCollectedTier = 0;

    QD_JSON_FIELDS(LastCollectedTier)
};

struct PendingSeasonTierRewardDto {
    int Kind = 0;
    int Tier = 0;

    // Equal when both Kind and Tier are equal, so two rewards of the same tier but of different
    // kinds stay distinct.
    bool operator==(const PendingSeasonTierRewardDto&) const = default;

    QD_JSON_FIELDS(Kind, Tier)
};

struct SeasonHistoryEntryDto {
    // Absent and 0 are different here: an absent day stays absent on loading, while a negative one
    // becomes 0.
    std::optional<int> DayCompleted;
    std::optional<int> DayVipPurchased;
    int Season = 0;
    std::optional<DateTime> StartDate;
    int TierReached = 0;
    int TokenCount = 0;

    QD_JSON_FIELDS(DayCompleted, DayVipPurchased, Season, StartDate, TierReached, TokenCount)
};

// Both mappings fill this by position, and Available and Count are both ints, so swapping their
// declarations would still compile but exchange the two numbers.
struct TokensDto {
    int Available = 0;
    int Count = 0;
    DateTime ResetTime;

    QD_JSON_FIELDS(Available, Count, ResetTime)
};

struct SeasonDto {
    // An absent list loads as no challenges, whereas an absent History, PendingBonusRewards,
    // PendingTierRewards or Tokens makes loading fail.
    List<ActiveChallengeDto> Challenges;
    List<SeasonHistoryEntryDto> History;
    bool IsVip = false;
    int Number = 0;
    std::optional<PendingSeasonBonusRewardsDto> PendingBonusRewards;
    List<PendingSeasonTierRewardDto> PendingTierRewards;
    std::optional<DateTime> StartDate;
    int TokenDoublerCount = 0;
    std::optional<DateTime> TokenDoublerPassEndTime;
    std::optional<TokensDto> Tokens;

    QD_JSON_FIELDS(Challenges, History, IsVip, Number, PendingBonusRewards, PendingTierRewards, StartDate, TokenDoublerCount,
                   TokenDoublerPassEndTime, Tokens)
};

struct SkinEventActiveDto {
    // A fraction and not a number out of a hundred: loading holds it between 0 and 1, so 0.25 is
    // kept and 25 would load as 1.
    float DiscountPct = 0;
    DateTime EndTime;
    int Id = 0;
    int PointsCount = 0;
    int SkinId = 0;
    DateTime StartTime;
    int Status = 0;
    int Target = 0;

    QD_JSON_FIELDS(DiscountPct, EndTime, Id, PointsCount, SkinId, StartTime, Status, Target)
};

struct SkinEventHistoryDto {
    int Id = 0;
    DateTime StartTime;
    int Status = 0;

    QD_JSON_FIELDS(Id, StartTime, Status)
};

struct SkinEventDto {
    std::optional<SkinEventActiveDto> Active;
    List<SkinEventHistoryDto> History;

    QD_JSON_FIELDS(Active, History)
};

struct SpendProfilerDto {
    int MatchesCompleted = 0;
    // Loaded exactly as stored, so it may be negative, unlike MatchesCompleted.
    int Score = 0;
    int SpendProfile = 0;

    void JsonFields(auto& field) { field.Each("MC, S, SP", MatchesCompleted, Score, SpendProfile); }
};

struct WalletDto {
    int Firm = 0;
    int Hard = 0;
    int Soft = 0;

    QD_JSON_FIELDS(Firm, Hard, Soft)
};

struct WelcomePartyActiveEventDto {
    DateTime EndTime;
    int PointsCount = 0;
    DateTime StartTime;
    int Status = 0;
    int Target = 0;

    QD_JSON_FIELDS(EndTime, PointsCount, StartTime, Status, Target)
};

// If this section is absent or cannot be mapped, the state loads with HasCompleted set to true, so
// the default of false here is not the fallback.
struct WelcomePartyEventDto {
    std::optional<WelcomePartyActiveEventDto> Active;
    bool HasCompleted = false;

    QD_JSON_FIELDS(Active, HasCompleted)
};

// MapLevel unpacks this by position, Bonus first. Both are ints, so a changed order of declaration
// would swap them without an error.
struct WinStreakLevelDto {
    int Bonus = 0;
    int Target = 0;

    QD_JSON_FIELDS(Bonus, Target)
};

struct WinStreakShieldDto {
    TimeSpan Duration;
    std::optional<DateTime> EndTime;
    int Price = 0;

    QD_JSON_FIELDS(Duration, EndTime, Price)
};

// The three levels and the shield are optional only in the stored form. The state has no place for
// their absence, so loading an event that lacks any of them throws, and the whole win-streak
// section falls back to empty.
struct WinStreakActiveEventDto {
    DateTime EndTime;
    bool IsMatchInProgress = false;
    bool IsMatchProtected = false;
    std::optional<WinStreakLevelDto> Level1;
    std::optional<WinStreakLevelDto> Level2;
    std::optional<WinStreakLevelDto> Level3;
    int MaxProgress = 0;
    int Progress = 0;
    int ResetCount = 0;
    std::optional<WinStreakShieldDto> Shield;
    DateTime StartTime;
    int StreaksSaved = 0;

    // False as soon as one level is absent: with Level1 and Level2 set and Level3 missing, the
    // answer is false.
    bool HasLevels() const { return Level1 && Level2 && Level3; }

    QD_JSON_FIELDS(EndTime, IsMatchInProgress, IsMatchProtected, Level1, Level2, Level3, MaxProgress, Progress, ResetCount,
                   Shield, StartTime, StreaksSaved)
};

struct WinStreakEventDto {
    std::optional<WinStreakActiveEventDto> Active;
    std::optional<DateTime> LastStartTime;

    QD_JSON_FIELDS(Active, LastStartTime)
};

/// Everything that the current version stores. Older versions share these sections; what they lacked reads as empty.
struct ProfileSections {
    // Achievements are stored by their keys. A key that the repository does not know is skipped on
    // loading with a warning.
    List<std::string> Achievements;
    std::optional<AdRevenueHistoryDto> AdRevenueHistory;
    // Supplied by the caller of ToSections, not by the state; ToState does not read it.
    QdVersion AppVersion;
    std::optional<ChallengesDto> Challenges;
    DateTime CreateTime;
    std::string BaseName;
    std::optional<std::string> CustomName;
    std::optional<HistoryDto> History;
    std::optional<InventoryDto> Inventory;
    int LegendStatus = 0;
    std::optional<OffersDto> Offers;
    DateTime NextDayResetTime;
    std::optional<PurchaseGovenorDto> PurchaseGovenor;
    std::optional<PurchaseHistoryDto> PurchaseHistory;
    std::optional<SeasonDto> Season;
    std::optional<SkinEventDto> SkinEvent;
    std::optional<SpendProfilerDto> SpendProfiler;
    std::optional<MatchStatsDto> Stats;
    std::optional<WalletDto> Wallet;
    std::optional<WelcomePartyEventDto> WelcomeParty;
    std::optional<WinStreakEventDto> WinStreakEvent;

    // A member left out of this list would still be filled by ToSections but would not be named to
    // JSON, so a new section has to be added here as well as above.
    QD_JSON_FIELDS(Achievements, AdRevenueHistory, AppVersion, Challenges, CreateTime, BaseName, CustomName, History, Inventory,
                   LegendStatus, Offers, NextDayResetTime, PurchaseGovenor, PurchaseHistory, Season, SkinEvent, SpendProfiler,
                   Stats, Wallet, WelcomeParty, WinStreakEvent)
};

} // namespace Quandrel::Games::Vtx::Infrastructure::Dtos
