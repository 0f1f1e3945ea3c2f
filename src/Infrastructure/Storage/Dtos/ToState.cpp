#include "Domain/Profile/PlayerName.h"
#include "Infrastructure/Storage/Dtos/Required.h"
#include "Infrastructure/Storage/Dtos/SectionMapping.h"
#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Logging/QdLog.h"

namespace Quandrel::Games::Vtx::Infrastructure::Dtos {

namespace {

/// The id, state or amount of a stored number.
template <class T>
T As(int number) {
    return static_cast<T>(number);
}

/// Maps a part that the player can do without.
template <class Dto, class Map, class State = std::invoke_result_t<Map, const Dto&>>
State Guarded(const char* step, const std::optional<Dto>& part, Map map, std::type_identity_t<State> fallback = {}) {
    try {
        return map(Required(part, "such section"));
    } catch (const MissingDataException&) {
        QdLog::Error(Format("Unable to UserProfileMapper.ToUserProfile.{0}.", step), std::current_exception());
        return fallback;
    }
}

std::vector<Achievement> MapAchievements(const std::vector<std::string>& keys, const AchievementRepo& repo) {
    std::vector<Achievement> achievements;
    for (const std::string& key : keys) {
        if (const Achievement* achievement = repo.TryGetByKey(key)) {
            achievements.push_back(*achievement);
        } else {
            QdLog::Warning("Unable to find Achievement with Key '" + key + "'.");
        }
    }
    return achievements;
}

AdRevenueState MapAdRevenueHistory(const AdRevenueHistoryDto& dto) {
    return {dto.Count, dto.TotalRevenueInUsd};
}

ActiveChallenge MapChallenge(const ActiveChallengeDto& dto) {
    return {.Id = dto.Id,
            .Slot = dto.Slot,
            .Status = As<ChallengeStatus>(dto.Status),
            .Type = As<ChallengeType>(dto.Type),
            .IsLocked = dto.IsLocked,
            .Count = dto.Count,
            .Target = dto.TargetCount,
            .RewardTokenCount = dto.RewardTokenCount,
            .InMatch = dto.InMatch,
            .Cost = dto.Cost.transform(As<HardCcy>),
            .RequiredCharId = dto.RequiredCharId.transform(As<CharacterId>)};
}

ActiveChallenge MapSeasonChallenge(const ActiveChallengeDto& dto) {
    ActiveChallenge challenge = MapChallenge(dto);
    challenge.IsLocked = false;
    challenge.Cost.reset();
    return challenge;
}

DailyChallengesState MapChallenges(const ChallengesDto& dto) {
    return {ToArrayOf(Required(dto.Actives, "Challenges.Actives"), MapChallenge), Required(dto.Pools, "Challenges.Pools")};
}

template <class Id>
LastShown<Id> MapLastShown(const LastShownDto& dto) {
    return {As<Id>(dto.Id), dto.Time};
}

UserHistoryState MapHistory(const HistoryDto& dto) {
    return {.LastSkinEventsShown = ToArrayOf(dto.LastSkinEventsShown, MapLastShown<SkinEventId>),
            .LastSpecialPackOffersShown = ToArrayOf(dto.LastSpecialPackOffersShown, MapLastShown<SpecialPackType>),
            .CompletedTutorial = dto.CompletedTutorial,
            .DaysPlayed = dto.DaysPlayed,
            .DismissedCharacterSelectRankInfo = dto.DismissedCharacterSelectRankInfo,
            .ForcedCharacterSelect = dto.ForcedCharacterSelect,
            .LastOpponent = As<CharacterId>(dto.LastOpponent),
            .LastFreeGiftShownHsa = dto.LastFreeGiftShownHsa,
            .LastInAppReviewRequest = dto.LastInAppReviewRequest,
            .LastWinStreakEventHsa = dto.LastWinStreakEventHsa,
            .LastPreMatchTokenDoublersTopUp = dto.LastPreMatchTokenDoublersTopUp,
            .LastSeasonAnnouncement = dto.LastSeasonAnnouncement,
            .LastSignInReminderHsa = dto.LastSignInReminderHsa,
            .LastSysNotificationAuthRequest = dto.LastSysNotificationAuthRequest,
            .LastVipConversionHsa = {dto.LastVipConversionHsa_FinalDay, dto.LastVipConversionHsa_MaxTier,
                                     dto.LastVipConversionHsa_SeasonStart},
            .LastVipConversionPrompt = {dto.LastVipConversionPrompt_FinalDay, dto.LastVipConversionPrompt_MaxTier,
                                        dto.LastVipConversionPrompt_SeasonStart},
            .MatchesToday = dto.MatchesToday,
            .ShownPowerPackShopUnlockedHsa = dto.ShownPowerPackShopUnlockedHsa,
            .ShownWelcomePartyEvent = dto.ShownWelcomePartyEvent,
            .ShownWelcomePartyEventReminder = dto.ShownWelcomePartyEventReminder,
            .TimeActive = dto.TimeActive,
            .TimeLastMatchPlayed = dto.TimeLastMatchPlayed};
}

InventoryCharacterState MapCharacter(const InventoryCharacterDto& dto) {
    return {.Id = As<CharacterId>(dto.Id),
            .MatchesPlayed = dto.MatchesPlayed,
            .PowerLevel = dto.PowerLevel,
            .PowerPointsCount = dto.PowerPointsCount,
            .SelectedSkinId = As<SkinId>(dto.SelectedSkinId),
            .SkinIds = ToArrayOf(Required(dto.SkinIds, "SkinIds"), As<SkinId>),
            .TrophyCount = dto.TrophyCount};
}

InventoryState MapInventory(const InventoryDto& dto) {
    constexpr int FirstAvatar = 0;
    const auto mapAdBlock = [](const InventoryAdBlockDto& block) {
        return InventoryAdBlock{block.EndTime, As<AdBlockType>(block.Type)};
    };
    const auto mapBadge = [](InventorySeasonBadgeDto badge) { return InventorySeasonBadge{badge.SeasonNum}; };
    return {.AdBlock = dto.AdBlock.transform(mapAdBlock),
            .Avatars = ToArrayOf(dto.Avatars.value_or(std::vector{FirstAvatar}), As<AvatarId>),
            .BestTrophyCount = dto.BestTrophyCount,
            .Characters = ToArrayOf(Required(dto.Characters, "Inventory.Characters"), MapCharacter),
            .SeasonBadges = ToArrayOf(Required(dto.SeasonBadges, "Inventory.SeasonBadges"), mapBadge),
            .SelectedAvatar = As<AvatarId>(dto.SelectedAvatar.value_or(FirstAvatar)),
            .SelectedCharacter = As<CharacterId>(dto.SelectedCharacter)};
}

OffersState MapOffers(const OffersDto& dto) {
    const auto mapActive = [](const ActiveOfferDto& offer) {
        return ActiveOffer{offer.EndTime, As<SpecialPackType>(offer.Id), offer.StartTime};
    };
    const auto mapPast = [](const OffersHistoryDto& offer) {
        return OfferHistory{offer.EndTime, As<SpecialPackType>(offer.Id), offer.Purchased};
    };
    return {ToArrayOf(dto.Actives, mapActive), ToArrayOf(dto.History, mapPast)};
}

Purchase MapPurchase(const PurchaseDto& dto) {
    return {.Price = dto.Price,
            .PriceCcy = As<ProductPriceCcy>(dto.PriceCcy),
            .PriceCcyCode = dto.PriceCcyCode,
            .ProductId = dto.ProductId,
            .ProductType = As<ProductType>(dto.ProductType),
            .Timestamp = dto.Timestamp,
            .Comment = dto.Comment};
}

std::vector<Purchase> MapPurchaseHistory(const std::optional<PurchaseHistoryDto>& dto) {
    return dto && dto->Purchases ? ToArrayOf(*dto->Purchases, MapPurchase) : std::vector<Purchase>();
}

SeasonHistoryEntry MapPastSeason(const SeasonHistoryEntryDto& dto) {
    return {.SeasonNum = dto.Season,
            .TierReached = dto.TierReached,
            .TokenCount = dto.TokenCount,
            .DayCompleted = dto.DayCompleted,
            .DayVipPurchased = dto.DayVipPurchased,
            .StartDate = dto.StartDate};
}

UserSeasonState MapSeason(const SeasonDto& dto) {
    const auto mapReward = [](PendingSeasonTierRewardDto reward) {
        return PendingSeasonTierReward{reward.Tier, As<SeasonRewardKind>(reward.Kind)};
    };
    const TokensDto& tokens = Required(dto.Tokens, "Season.Tokens");
    return {.Number = dto.Number,
            .Challenges = dto.Challenges ? ToArrayOf(*dto.Challenges, MapSeasonChallenge) : std::vector<ActiveChallenge>(),
            .History = ToArrayOf(Required(dto.History, "Season.History"), MapPastSeason),
            .IsVip = dto.IsVip,
            .LastCollectedBonusTier = Required(dto.PendingBonusRewards, "Season.PendingBonusRewards").LastCollectedTier,
            .PendingTierRewards = ToArrayOf(Required(dto.PendingTierRewards, "Season.PendingTierRewards"), mapReward),
            .StartDate = dto.StartDate,
            .TokenDoublerCount = dto.TokenDoublerCount,
            .TokenDoublerPassEndTime = dto.TokenDoublerPassEndTime,
            .Tokens = {tokens.Available, tokens.Count, tokens.ResetTime}};
}

SkinEventState MapSkinEvent(const SkinEventDto& dto) {
    const auto mapActive = [](const SkinEventActiveDto& event) {
        return ActiveSkinEvent{event.DiscountPct,        event.EndTime,   As<SkinEventId>(event.Id),         event.PointsCount,
                               As<SkinId>(event.SkinId), event.StartTime, As<SkinEventStatus>(event.Status), event.Target};
    };
    const auto mapPast = [](const SkinEventHistoryDto& event) {
        return SkinEventHistory{As<SkinEventId>(event.Id), event.StartTime, As<SkinEventStatus>(event.Status)};
    };
    return {dto.Active.transform(mapActive), dto.History ? ToArrayOf(*dto.History, mapPast) : std::vector<SkinEventHistory>()};
}

SpendProfilerState MapSpendProfiler(const SpendProfilerDto& dto) {
    return {dto.MatchesCompleted, dto.Score, As<SpendProfile>(dto.SpendProfile)};
}

MatchStatsState MapStats(const MatchStatsDto& dto) {
    return {.Abandoned = dto.Abandoned,
            .BallsHit = dto.Balls,
            .InProgress = dto.InProgress,
            .LossStreak = dto.LossStreak,
            .PerfectMatches = dto.PerfectMatches,
            .Played = dto.Played,
            .PointsLost = dto.PointsLost,
            .PointsWon = dto.PointsWon,
            .ReturnsHit_Chop = dto.ReturnsHit_Chop,
            .ReturnsHit_Drive = dto.ReturnsHit_Drive,
            .ReturnsHit_Flip = dto.ReturnsHit_Flip,
            .ReturnsHit_Loop = dto.ReturnsHit_Loop,
            .ReturnsHit_Push = dto.ReturnsHit_Push,
            .ReturnsHit_Smash = dto.ReturnsHit_Smash,
            .UnchallengedStreak = dto.UnchallengedStreak,
            .WinStreak = dto.WinStreak,
            .Won = dto.Won};
}

WalletState MapWallet(const WalletDto& dto) {
    return {FirmCcy(dto.Firm), HardCcy(dto.Hard), SoftCcy(dto.Soft)};
}

WelcomePartyState MapWelcomeParty(const WelcomePartyEventDto& dto) {
    const auto mapActive = [](const WelcomePartyActiveEventDto& event) {
        return WelcomePartyActiveEvent{event.EndTime, event.PointsCount, event.StartTime,
                                       As<WelcomePartyEventStatus>(event.Status), event.Target};
    };
    return {dto.Active.transform(mapActive), dto.HasCompleted};
}

WinStreakLevel MapLevel(const std::optional<WinStreakLevelDto>& dto) {
    const auto [bonus, target] = Required(dto, "win-streak level");
    return {bonus, target};
}

WinStreakActiveEvent MapWinStreak(const WinStreakActiveEventDto& dto) {
    const WinStreakShieldDto& shield = Required(dto.Shield, "win-streak shield");
    return {.EndTime = dto.EndTime,
            .IsMatchInProgress = dto.IsMatchInProgress,
            .IsMatchProtected = dto.IsMatchProtected,
            .Level1 = MapLevel(dto.Level1),
            .Level2 = MapLevel(dto.Level2),
            .Level3 = MapLevel(dto.Level3),
            .MaxProgress = dto.MaxProgress,
            .Progress = dto.Progress,
            .ResetCount = dto.ResetCount,
            .Shield = {shield.Duration, shield.EndTime, HardCcy(shield.Price)},
            .StartTime = dto.StartTime,
            .StreaksSaved = dto.StreaksSaved};
}

WinStreakEventState MapWinStreakEvent(const WinStreakEventDto& dto) {
    return {dto.Active.transform(MapWinStreak), dto.LastStartTime};
}

} // namespace

UserProfileState ToState(const ProfileSections& sections, const AchievementRepo& achievements) {
    const auto mapAchievements = [&](const std::vector<std::string>& keys) { return MapAchievements(keys, achievements); };
    return {.Achievements = Guarded("MapAchievements", sections.Achievements, mapAchievements),
            .AdRevenueHistory = Guarded("MapAdRevenueHistory", sections.AdRevenueHistory, MapAdRevenueHistory),
            .BaseName = ShownPlayerName(sections.BaseName),
            .Challenges_Daily = MapChallenges(Required(sections.Challenges, "Challenges")),
            .CreateTime = sections.CreateTime,
            .CustomName = sections.CustomName.transform(ShownPlayerName),
            .History = MapHistory(Required(sections.History, "History")),
            .Inventory = MapInventory(Required(sections.Inventory, "Inventory")),
            .LegendStatus = sections.LegendStatus,
            .NextDayResetTime = sections.NextDayResetTime,
            .Offers = MapOffers(sections.Offers.value_or(OffersDto())),
            .Purchases = MapPurchaseHistory(sections.PurchaseHistory),
            .RestrictedProducts = sections.PurchaseGovenor.value_or(PurchaseGovenorDto()).Restricted,
            .Season = MapSeason(Required(sections.Season, "Season")),
            .SkinEvent = MapSkinEvent(sections.SkinEvent.value_or(SkinEventDto())),
            .SpendProfiler = MapSpendProfiler(Required(sections.SpendProfiler, "SpendProfiler")),
            .Stats = MapStats(Required(sections.Stats, "Stats")),
            .Wallet = MapWallet(Required(sections.Wallet, "Wallet")),
            .WelcomeParty = Guarded("MapWelcomeParty", sections.WelcomeParty, MapWelcomeParty, {.HasCompleted = true}),
            .WinStreakEvent = Guarded("MapWinStreakEvent", sections.WinStreakEvent, MapWinStreakEvent)};
}

} // namespace Quandrel::Games::Vtx::Infrastructure::Dtos
