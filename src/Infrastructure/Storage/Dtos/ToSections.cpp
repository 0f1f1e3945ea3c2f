/*
 * Turns the domain state of a profile into the records that are stored, the reverse of what
 * ToState does. ToSections calls a Map function for each larger section, and these build the
 * nested records with small local lambdas; the state is only read. Enums and amounts become ints
 * through Number, and an empty optional stays empty, since transform then skips its function.
 * Values are not checked here: ranges and unknown numbers are dealt with on loading. Designated
 * initializers must follow the order in which a record declares its members, so reordering a
 * record means reordering them here.
 */
#include "Infrastructure/Storage/Dtos/SectionMapping.h"
#include "Quandrel.Core/Collections/Sequences.h"

namespace Quandrel::Games::Vtx::Infrastructure::Dtos {

namespace {

/// The stored number of an id, a state or an amount.
constexpr auto Number = [](auto value) { return static_cast<int>(value); };

// Used for daily and season challenges alike, so a season challenge is written with its lock and
// cost too, even though loading drops both.
ActiveChallengeDto MapChallenge(const ActiveChallenge& challenge) {
    // Number is a lambda object and not a function template, which is what allows it to be handed
    // to transform and ToArrayOf as it is.
    return {.Cost = challenge.Cost.transform(Number),
            .Count = challenge.Count,
            .Id = challenge.Id,
            .InMatch = challenge.InMatch,
            .IsLocked = challenge.IsLocked,
            .RequiredCharId = challenge.RequiredCharId.transform(Number),
            .RewardTokenCount = challenge.RewardTokenCount,
            .Slot = challenge.Slot,
            .Status = Number(challenge.Status),
            .TargetCount = challenge.Target,
            .Type = Number(challenge.Type)};
}

// Flattens the two VIP conversion values into three fields each; MapHistory on the loading side
// puts them together again in the order final day, top tier, season start.
HistoryDto MapHistory(const UserHistoryState& history) {
    // Generic because the two lists that use it have different id types. The stored form keeps
    // only the number, so the type of the id must come from the list it is read from.
    const auto mapShown = [](const auto& shown) { return LastShownDto{Number(shown.Id), shown.ShownTime}; };
    return {.CompletedTutorial = history.CompletedTutorial,
            .DaysPlayed = history.DaysPlayed,
            .DismissedCharacterSelectRankInfo = history.DismissedCharacterSelectRankInfo,
            .ForcedCharacterSelect = history.ForcedCharacterSelect,
            .LastSkinEventsShown = ToArrayOf(history.LastSkinEventsShown, mapShown),
            .LastOpponent = Number(history.LastOpponent),
            .LastFreeGiftShownHsa = history.LastFreeGiftShownHsa,
            .LastInAppReviewRequest = history.LastInAppReviewRequest,
            .LastPreMatchTokenDoublersTopUp = history.LastPreMatchTokenDoublersTopUp,
            .LastSeasonAnnouncement = history.LastSeasonAnnouncement,
            .LastSignInReminderHsa = history.LastSignInReminderHsa,
            .LastSpecialPackOffersShown = ToArrayOf(history.LastSpecialPackOffersShown, mapShown),
            .LastSysNotificationAuthRequest = history.LastSysNotificationAuthRequest,
            .LastVipConversionHsa_FinalDay = history.LastVipConversionHsa.FinalDay,
            .LastVipConversionHsa_MaxTier = history.LastVipConversionHsa.MaxTier,
            .LastVipConversionHsa_SeasonStart = history.LastVipConversionHsa.SeasonStart,
            .LastVipConversionPrompt_FinalDay = history.LastVipConversionPrompt.FinalDay,
            .LastVipConversionPrompt_MaxTier = history.LastVipConversionPrompt.MaxTier,
            .LastVipConversionPrompt_SeasonStart = history.LastVipConversionPrompt.SeasonStart,
            .LastWinStreakEventHsa = history.LastWinStreakEventHsa,
            .MatchesToday = history.MatchesToday,
            .ShownPowerPackShopUnlockedHsa = history.ShownPowerPackShopUnlockedHsa,
            .ShownWelcomePartyEvent = history.ShownWelcomePartyEvent,
            .ShownWelcomePartyEventReminder = history.ShownWelcomePartyEventReminder,
            .TimeActive = history.TimeActive,
            .TimeLastMatchPlayed = history.TimeLastMatchPlayed};
}

// SkinIds is written even when it is empty, because loading takes an absent list for a broken
// record.
InventoryCharacterDto MapCharacter(const InventoryCharacterState& character) {
    return {.Id = Number(character.Id),
            .MatchesPlayed = character.MatchesPlayed,
            .PowerLevel = character.PowerLevel,
            .PowerPointsCount = character.PowerPointsCount,
            .SelectedSkinId = Number(character.SelectedSkinId),
            .SkinIds = ToArrayOf(character.SkinIds, Number),
            .TrophyCount = character.TrophyCount};
}

// Avatars, Characters and SeasonBadges come out as present lists, if need be empty ones.
// SelectedAvatar is likewise written each time, although the record allows it to be absent.
InventoryDto MapInventory(const InventoryState& inventory) {
    const auto mapAdBlock = [](const InventoryAdBlock& block) { return InventoryAdBlockDto{block.EndTime, Number(block.Type)}; };
    // The record differs only in the name of its member, SeasonNum for SeasonNumber.
    const auto mapBadge = [](InventorySeasonBadge badge) { return InventorySeasonBadgeDto{badge.SeasonNumber}; };
    return {.AdBlock = inventory.AdBlock.transform(mapAdBlock),
            .Avatars = ToArrayOf(inventory.Avatars, Number),
            .BestTrophyCount = inventory.BestTrophyCount,
            .Characters = ToArrayOf(*inventory.Characters, MapCharacter),
            .SeasonBadges = ToArrayOf(inventory.SeasonBadges, mapBadge),
            .SelectedAvatar = Number(inventory.SelectedAvatar),
            .SelectedCharacter = Number(inventory.SelectedCharacter)};
}

// Both lambdas fill their records by position, in the records' alphabetical order of members.
OffersDto MapOffers(const OffersState& offers) {
    // EndTime comes first and StartTime last. Both are times, so exchanging them would compile and
    // store the offer back to front.
    const auto mapActive = [](const ActiveOffer& offer) {
        return ActiveOfferDto{offer.EndTime, Number(offer.Id), offer.StartTime};
    };
    const auto mapPast = [](const OfferHistory& offer) {
        return OffersHistoryDto{offer.EndTime, Number(offer.Id), offer.Purchased};
    };
    return {ToArrayOf(offers.Actives, mapActive), ToArrayOf(offers.History, mapPast)};
}

// The price is stored together with both its currency number and the optional currency code;
// neither is worked out from the other here.
PurchaseDto MapPurchase(const Purchase& purchase) {
    return {.Comment = purchase.Comment,
            .Price = purchase.Price,
            .PriceCcy = Number(purchase.PriceCcy),
            .PriceCcyCode = purchase.PriceCcyCode,
            .ProductId = purchase.ProductId,
            .ProductType = Number(purchase.ProductType),
            .Timestamp = purchase.Timestamp};
}

// Only the season number changes its name, from SeasonNum to Season. An absent day or start date
// is passed on as absent.
SeasonHistoryEntryDto MapPastSeason(const SeasonHistoryEntry& entry) {
    return {.DayCompleted = entry.DayCompleted,
            .DayVipPurchased = entry.DayVipPurchased,
            .Season = entry.SeasonNum,
            .StartDate = entry.StartDate,
            .TierReached = entry.TierReached,
            .TokenCount = entry.TokenCount};
}

// Writes each part that MapSeason needs on loading, even when it holds nothing but zeros: a
// profile saved without the tokens or the bonus record could not be loaded again.
SeasonDto MapSeason(const UserSeasonState& season) {
    // The stored order is Kind, then Tier, while the state's own type takes Tier first. A reward
    // of tier 7 whose kind has number 2 becomes {2, 7}. Both are ints by then, so a mix-up would
    // not be caught by the compiler.
    const auto mapReward = [](PendingSeasonTierReward reward) {
        return PendingSeasonTierRewardDto{Number(reward.Kind), reward.Tier};
    };
    return {.Challenges = ToArrayOf(*season.Challenges, MapChallenge),
            .History = ToArrayOf(*season.History, MapPastSeason),
            .IsVip = season.IsVip,
            .Number = season.Number,
            .PendingBonusRewards = PendingSeasonBonusRewardsDto{season.LastCollectedBonusTier},
            .PendingTierRewards = ToArrayOf(season.PendingTierRewards, mapReward),
            .StartDate = season.StartDate,
            .TokenDoublerCount = season.TokenDoublerCount,
            .TokenDoublerPassEndTime = season.TokenDoublerPassEndTime,
            .Tokens = TokensDto{season.Tokens.Available, season.Tokens.Count, season.Tokens.ResetTime}};
}

// The past events are written even if there are none, while the active event is written only if
// there is one.
SkinEventDto MapSkinEvent(const SkinEventState& events) {
    const auto mapActive = [](const ActiveSkinEvent& event) {
        // Eight values by position. Several neighbours share a type, such as Id and PointsCount,
        // so check this order against SkinEventActiveDto whenever that record changes.
        return SkinEventActiveDto{event.DiscountPct,    event.EndTime,   Number(event.Id),     event.PointsCount,
                                  Number(event.SkinId), event.StartTime, Number(event.Status), event.Target};
    };
    // The past event keeps its id, start and final number of its status; the discount, the points
    // and the target are not carried over.
    const auto mapPast = [](const SkinEventHistory& event) {
        return SkinEventHistoryDto{Number(event.Id), event.StartTime, Number(event.Status)};
    };
    return {events.Active.transform(mapActive), ToArrayOf(events.History, mapPast)};
}

// BallsHit becomes Balls; the other members keep their names. The single letters used in the file
// are assigned later, by MatchStatsDto::JsonFields.
MatchStatsDto MapStats(const MatchStatsState& stats) {
    return {.Abandoned = stats.Abandoned,
            .Balls = stats.BallsHit,
            .InProgress = stats.InProgress,
            .LossStreak = stats.LossStreak,
            .PerfectMatches = stats.PerfectMatches,
            .Played = stats.Played,
            .PointsLost = stats.PointsLost,
            .PointsWon = stats.PointsWon,
            .ReturnsHit_Chop = stats.ReturnsHit_Chop,
            .ReturnsHit_Drive = stats.ReturnsHit_Drive,
            .ReturnsHit_Flip = stats.ReturnsHit_Flip,
            .ReturnsHit_Loop = stats.ReturnsHit_Loop,
            .ReturnsHit_Push = stats.ReturnsHit_Push,
            .ReturnsHit_Smash = stats.ReturnsHit_Smash,
            .UnchallengedStreak = stats.UnchallengedStreak,
            .WinStreak = stats.WinStreak,
            .Won = stats.Won};
}

// HasCompleted is stored apart from the active event, so it is kept when there is none.
WelcomePartyEventDto MapWelcomeParty(const WelcomePartyState& party) {
    // Positional again: EndTime and StartTime share a type, as do PointsCount and Target, so the
    // compiler would not notice an exchange within either pair.
    const auto mapActive = [](const WelcomePartyActiveEvent& event) {
        return WelcomePartyActiveEventDto{event.EndTime, event.PointsCount, event.StartTime, Number(event.Status), event.Target};
    };
    return {party.Active.transform(mapActive), party.HasCompleted};
}

// The state holds its three levels and shield directly, so all four are written for an active
// event. This is what MapWinStreak on the loading side depends on, as it throws if one is absent.
WinStreakActiveEventDto MapWinStreak(const WinStreakActiveEvent& event) {
    // Bonus goes before Target in the record, and MapLevel unpacks the pair in that same order.
    const auto mapLevel = [](WinStreakLevel level) { return WinStreakLevelDto{level.Bonus, level.Target}; };
    return {.EndTime = event.EndTime,
            .IsMatchInProgress = event.IsMatchInProgress,
            .IsMatchProtected = event.IsMatchProtected,
            .Level1 = mapLevel(event.Level1),
            .Level2 = mapLevel(event.Level2),
            .Level3 = mapLevel(event.Level3),
            .MaxProgress = event.MaxProgress,
            .Progress = event.Progress,
            .ResetCount = event.ResetCount,
            .Shield = WinStreakShieldDto{event.Shield.Duration, event.Shield.EndTime, event.Shield.Price.Amount},
            .StartTime = event.StartTime,
            .StreaksSaved = event.StreaksSaved};
}

} // namespace

// Fills every optional section, including those that hold only defaults. A section found absent on
// loading therefore did not come from this function as it stands, which is why ToState may treat
// some absences as a broken record.
ProfileSections ToSections(const UserProfileState& state, QdVersion appVersion) {
    const SpendProfilerState& spending = state.SpendProfiler;
    // An achievement is reduced to its key, copied into a string of its own; the rest is looked up
    // in the repository on loading. The restricted products go into PurchaseGovenor, a record that
    // has no counterpart of its own in the state.
    return {.Achievements =
                ToArrayOf(*state.Achievements, [](const Achievement& achievement) { return std::string(achievement.Key); }),
            .AdRevenueHistory = AdRevenueHistoryDto{state.AdRevenueHistory.Count, state.AdRevenueHistory.TotalRevenueInUsd},
            .AppVersion = appVersion,
            .Challenges = ChallengesDto{ToArrayOf(*state.Challenges_Daily.Actives, MapChallenge), state.Challenges_Daily.Pools},
            .CreateTime = state.CreateTime,
            .BaseName = state.BaseName,
            .CustomName = state.CustomName,
            .History = MapHistory(state.History),
            .Inventory = MapInventory(state.Inventory),
            .LegendStatus = state.LegendStatus,
            .Offers = MapOffers(state.Offers),
            .NextDayResetTime = state.NextDayResetTime,
            .PurchaseGovenor = PurchaseGovenorDto{state.RestrictedProducts},
            .PurchaseHistory = PurchaseHistoryDto{ToArrayOf(*state.Purchases, MapPurchase)},
            .Season = MapSeason(state.Season),
            .SkinEvent = MapSkinEvent(state.SkinEvent),
            .SpendProfiler = SpendProfilerDto{spending.MatchesCompleted, spending.Score, Number(spending.SpendProfile)},
            .Stats = MapStats(state.Stats),
            .Wallet = WalletDto{state.Wallet.Firm.Amount, state.Wallet.Hard.Amount, state.Wallet.Soft.Amount},
            .WelcomeParty = MapWelcomeParty(state.WelcomeParty),
            .WinStreakEvent =
                WinStreakEventDto{state.WinStreakEvent.Active.transform(MapWinStreak), state.WinStreakEvent.LastStartTime}};
}

} // namespace Quandrel::Games::Vtx::Infrastructure::Dtos
