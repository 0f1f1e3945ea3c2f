/*
 * Rebuilds the domain state from stored records and decides what happens when they are damaged.
 * Numbers out of range are pulled back by Held and Count with a warning, while As throws for a
 * number that no enumerator has and Required throws for an absent part. For most sections such an
 * exception leaves ToState and the profile does not load. The sections passed through Guarded log
 * the error and load a fallback, and a few others treat absence as empty without logging. When
 * adding a section, choose one of these three ways deliberately.
 */
#include "Core/GameDay.h"
#include "Domain/Profile/PlayerName.h"
#include "Infrastructure/Storage/Dtos/Required.h"
#include "Infrastructure/Storage/Dtos/SectionMapping.h"
#include "Infrastructure/Storage/Dtos/StoredValues.h"
#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Time/Clock.h"

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Quandrel::Games::Vtx::Infrastructure::Dtos {

namespace {

/// Maps a part that the player can do without.
template <class Dto, class Map, class State = std::invoke_result_t<Map, const Dto&>>
State Guarded(const char* step, const std::optional<Dto>& part, Map map, std::type_identity_t<State> fallback = {}) {
    // Has to be called from within a catch block, because std::current_exception gives the
    // exception being handled and would be null elsewhere. The fallback is a value-initialized
    // State unless the caller passes another.
    const auto dropped = [&] {
        QdLog::Error(Format("Unable to UserProfileMapper.ToUserProfile.{0}.", step), std::current_exception());
        return fallback;
    };
    try {
        // Throwing for an absent section sends it down the same path as a section that is present
        // but broken, so both are logged and both give the fallback. Exceptions of types other
        // than the two caught here pass through to the caller.
        return map(Required(part, "such section"));
    } catch (const MissingDataException&) {
        // Reached for an absent section and also for an absent part deep inside it, such as a
        // win-streak level.
        return dropped();
    } catch (const std::invalid_argument&) {
        // Reached when As meets a number that its enum does not have.
        return dropped();
    }
}

/// A stored name that holds what a player cannot type loads as what of it a player can, with a warning.
std::string MapName(std::string_view stored, std::string_view field) {
    // The filtered name is compared with the stored one, so a name that passes unchanged causes no
    // warning.
    std::string shown = ShownPlayerName(stored);
    if (shown != stored) {
        QdLog::Warning(fmt::format("The stored {} holds what no name can; it loads without it.", field),
                       {Arg::String("field", std::string(field))});
    }
    return shown;
}

/// A custom name with nothing left of it gives way to the base name.
std::optional<std::string> MapCustomName(const std::optional<std::string>& stored) {
    // A player who has no custom name is told apart here from one whose name was emptied by the
    // filter; only the second case has logged a warning.
    if (!stored) {
        return std::nullopt;
    }
    std::string name = MapName(*stored, "CustomName");
    // Emptiness is tested before the string is moved into the result, so the test sees the real
    // name.
    return name.empty() ? std::nullopt : std::optional(std::move(name));
}

/// The game sets the next day to begin at most a day ahead. One further off, as from a clock that was set back, would keep
/// the days from turning for as long.
DateTime MapNextDayResetTime(DateTime stored) {
    // Only the upper bound has an effect, as no time lies below MinValue. If tomorrow begins on
    // the 5th, a stored reset on the 9th loads as the 5th, while one on the 2nd is kept, however
    // long past.
    return Held(stored, DateTime::MinValue, GameDay::Tomorrow().ToUniversalTime(), "NextDayResetTime");
}

/// The time at which the game started something, which it sets to the time then: one still to come, as from a clock that was
/// set back, is held to now, so that nothing counted from it runs off the calendar.
std::optional<DateTime> MapStartTime(std::optional<DateTime> stored, std::string_view field) {
    // An absent time stays absent and is not replaced by now. A time in the past is kept as it is.
    return stored.transform([field](DateTime time) { return Held(time, DateTime::MinValue, UtcClock::Now(), field); });
}

// The result keeps the stored order but may be shorter than the list of keys: one unknown key
// costs the player that achievement only, not the whole section.
std::vector<Achievement> MapAchievements(const std::vector<std::string>& keys, const AchievementRepo& repo) {
    std::vector<Achievement> achievements;
    achievements.reserve(keys.size());
    for (const std::string& key : keys) {
        // The repository answers with a pointer that is null for an unknown key. The achievement
        // is copied, so the state does not depend on that pointer afterwards.
        if (const Achievement* achievement = repo.TryGetByKey(key)) {
            achievements.push_back(*achievement);
        } else {
            QdLog::Warning("Unable to find Achievement with Key '" + key + "'.");
        }
    }
    return achievements;
}

// An infinite total loads as the largest double, and a negative one as 0. Neither throws, so the
// Guarded fallback around this function is for an absent section.
AdRevenueState MapAdRevenueHistory(const AdRevenueHistoryDto& dto) {
    return {Count(dto.Count, "AdRevenueHistory.Count"),
            Held(dto.TotalRevenueInUsd, 0.0, std::numeric_limits<double>::max(), "AdRevenueHistory.TotalRevenueInUsd")};
}

// Shared by daily and season challenges. An unknown status or type throws and is not caught in
// ToState, so a single such challenge stops the profile from loading. Target has a lower bound of
// 1, not 0: a stored 0 loads as 1 with a warning.
ActiveChallenge MapChallenge(const ActiveChallengeDto& dto) {
    return {.Id = dto.Id,
            .Slot = dto.Slot,
            .Status = As<ChallengeStatus>(dto.Status),
            .Type = As<ChallengeType>(dto.Type),
            .IsLocked = dto.IsLocked,
            .Count = Count(dto.Count, "challenge's Count"),
            .Target = Held(dto.TargetCount, 1, std::numeric_limits<int>::max(), "challenge's TargetCount"),
            .RewardTokenCount = Count(dto.RewardTokenCount, "challenge's RewardTokenCount"),
            .InMatch = dto.InMatch,
            .Cost = dto.Cost.transform([](int gems) { return HardCcy(Count(gems, "challenge's Cost")); }),
            .RequiredCharId = dto.RequiredCharId.transform(As<CharacterId>)};
}

// Season challenges come out unlocked and without a cost, whatever was stored. The shared mapping
// runs first, so a stored cost of -5 still logs its warning before it is dropped.
ActiveChallenge MapSeasonChallenge(const ActiveChallengeDto& dto) {
    ActiveChallenge challenge = MapChallenge(dto);
    challenge.IsLocked = false;
    challenge.Cost.reset();
    return challenge;
}

// The names passed to Required are paths into the stored profile and end up in the exception's
// message, for instance "The stored profile has no Challenges.Pools."
DailyChallengesState MapChallenges(const ChallengesDto& dto) {
    return {ToArrayOf(Required(dto.Actives, "Challenges.Actives"), MapChallenge), Required(dto.Pools, "Challenges.Pools")};
}

// The id type has to be named by the caller, since the stored record is the same for skin events
// and special packs. Naming the wrong one would read the number as an id of the other kind.
template <class Id>
LastShown<Id> MapLastShown(const LastShownDto& dto) {
    return {As<Id>(dto.Id), dto.Time};
}

// The times are taken over as stored, even those still to come. Numbers are held as counts and a
// negative TimeActive loads as zero, but an unknown LastOpponent throws and the profile does not
// load.
UserHistoryState MapHistory(const HistoryDto& dto) {
    return {.LastSkinEventsShown = ToArrayOf(dto.LastSkinEventsShown, MapLastShown<SkinEventId>),
            .LastSpecialPackOffersShown = ToArrayOf(dto.LastSpecialPackOffersShown, MapLastShown<SpecialPackType>),
            .CompletedTutorial = dto.CompletedTutorial,
            .DaysPlayed = Count(dto.DaysPlayed, "History.DaysPlayed"),
            .DismissedCharacterSelectRankInfo = dto.DismissedCharacterSelectRankInfo,
            .ForcedCharacterSelect = dto.ForcedCharacterSelect,
            .LastOpponent = As<CharacterId>(dto.LastOpponent),
            .LastFreeGiftShownHsa = dto.LastFreeGiftShownHsa,
            .LastInAppReviewRequest = dto.LastInAppReviewRequest,
            .LastWinStreakEventHsa = dto.LastWinStreakEventHsa,
            .LastPreMatchTokenDoublersTopUp = dto.LastPreMatchTokenDoublersTopUp,
            .LastSeasonAnnouncement = Count(dto.LastSeasonAnnouncement, "History.LastSeasonAnnouncement"),
            .LastSignInReminderHsa = dto.LastSignInReminderHsa,
            .LastSysNotificationAuthRequest = dto.LastSysNotificationAuthRequest,
            .LastVipConversionHsa = {Count(dto.LastVipConversionHsa_FinalDay, "History.LastVipConversionHsa_FinalDay"),
                                     Count(dto.LastVipConversionHsa_MaxTier, "History.LastVipConversionHsa_MaxTier"),
                                     Count(dto.LastVipConversionHsa_SeasonStart, "History.LastVipConversionHsa_SeasonStart")},
            .LastVipConversionPrompt = {Count(dto.LastVipConversionPrompt_FinalDay, "History.LastVipConversionPrompt_FinalDay"),
                                        Count(dto.LastVipConversionPrompt_MaxTier, "History.LastVipConversionPrompt_MaxTier"),
                                        Count(dto.LastVipConversionPrompt_SeasonStart,
                                              "History.LastVipConversionPrompt_SeasonStart")},
            .MatchesToday = Count(dto.MatchesToday, "History.MatchesToday"),
            .ShownPowerPackShopUnlockedHsa = dto.ShownPowerPackShopUnlockedHsa,
            .ShownWelcomePartyEvent = dto.ShownWelcomePartyEvent,
            .ShownWelcomePartyEventReminder = dto.ShownWelcomePartyEventReminder,
            .TimeActive = Held(dto.TimeActive, TimeSpan(), TimeSpan::MaxValue, "History.TimeActive"),
            .TimeLastMatchPlayed = dto.TimeLastMatchPlayed};
}

// PowerLevel is passed on as stored, unlike the counts around it. Required names just the list, so
// its message does not tell which character lacked its skins.
InventoryCharacterState MapCharacter(const InventoryCharacterDto& dto) {
    return {.Id = As<CharacterId>(dto.Id),
            .MatchesPlayed = Count(dto.MatchesPlayed, "character's MatchesPlayed"),
            .PowerLevel = dto.PowerLevel,
            .PowerPointsCount = Count(dto.PowerPointsCount, "character's PowerPointsCount"),
            .SelectedSkinId = As<SkinId>(dto.SelectedSkinId),
            .SkinIds = ToArrayOf(Required(dto.SkinIds, "SkinIds"), As<SkinId>),
            .TrophyCount = Count(dto.TrophyCount, "character's TrophyCount")};
}

InventoryState MapInventory(const InventoryDto& dto) {
    // Stands in for both an absent list of avatars and an absent selection, so the two defaults
    // agree: the selected avatar is also the one owned.
    constexpr int FirstAvatar = 0;
    const auto mapAdBlock = [](const InventoryAdBlockDto& block) {
        return InventoryAdBlock{block.EndTime, As<AdBlockType>(block.Type)};
    };
    const auto mapBadge = [](InventorySeasonBadgeDto badge) { return InventorySeasonBadge{badge.SeasonNum}; };
    // The braces matter: std::vector{FirstAvatar} is a list with the one element 0, whereas
    // parentheses would make a vector of that size, and so an empty one. A stored list that is
    // present but empty is left empty.
    return {.AdBlock = dto.AdBlock.transform(mapAdBlock),
            .Avatars = ToArrayOf(dto.Avatars.value_or(std::vector{FirstAvatar}), As<AvatarId>),
            .BestTrophyCount = Count(dto.BestTrophyCount, "Inventory.BestTrophyCount"),
            .Characters = ToArrayOf(Required(dto.Characters, "Inventory.Characters"), MapCharacter),
            .SeasonBadges = ToArrayOf(Required(dto.SeasonBadges, "Inventory.SeasonBadges"), mapBadge),
            .SelectedAvatar = As<AvatarId>(dto.SelectedAvatar.value_or(FirstAvatar)),
            .SelectedCharacter = As<CharacterId>(dto.SelectedCharacter)};
}

// Also receives a default OffersDto when the section is absent, which gives two empty lists and no
// log entry.
OffersState MapOffers(const OffersDto& dto) {
    const auto mapActive = [](const ActiveOfferDto& offer) {
        // An offer whose number has no enumerator throws and is not skipped, and the same holds
        // for past offers. Removing a special pack from the enum would thus stop profiles that
        // mention it from loading.
        return ActiveOffer{offer.EndTime, As<SpecialPackType>(offer.Id), offer.StartTime};
    };
    const auto mapPast = [](const OffersHistoryDto& offer) {
        return OfferHistory{offer.EndTime, As<SpecialPackType>(offer.Id), offer.Purchased};
    };
    return {ToArrayOf(dto.Actives, mapActive), ToArrayOf(dto.History, mapPast)};
}

// Price is taken as stored, without a range check. An unknown currency or product type throws, and
// since purchases are not loaded through Guarded, this ends the loading of the profile.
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
    // The section is tested before its list, as the list can only be read through a section that
    // exists. Either absence gives an empty vector.
    return dto && dto->Purchases ? ToArrayOf(*dto->Purchases, MapPurchase) : std::vector<Purchase>();
}

SeasonHistoryEntry MapPastSeason(const SeasonHistoryEntryDto& dto) {
    // Builds a function of one argument, as transform needs, with the field's name bound to it for
    // the warning. A stored day of -2 loads as 0, and an absent day never reaches it.
    const auto day = [](const char* field) { return [field](int number) { return Count(number, field); }; };
    return {.SeasonNum = dto.Season,
            .TierReached = Count(dto.TierReached, "past season's TierReached"),
            .TokenCount = Count(dto.TokenCount, "past season's TokenCount"),
            .DayCompleted = dto.DayCompleted.transform(day("past season's DayCompleted")),
            .DayVipPurchased = dto.DayVipPurchased.transform(day("past season's DayVipPurchased")),
            .StartDate = dto.StartDate};
}

UserSeasonState MapSeason(const SeasonDto& dto) {
    // Turns the stored order around again: the record has Kind first, the state has Tier first.
    const auto mapReward = [](PendingSeasonTierRewardDto reward) {
        return PendingSeasonTierReward{reward.Tier, As<SeasonRewardKind>(reward.Kind)};
    };
    // Bound to the tokens inside dto, without a copy. As this comes before the initializer below,
    // a season lacking several parts is reported by its tokens.
    const TokensDto& tokens = Required(dto.Tokens, "Season.Tokens");
    // Only Challenges may be absent without failing. StartDate is held to now, while
    // TokenDoublerPassEndTime and the tokens' ResetTime are kept as stored, since an end or a
    // reset may well lie ahead.
    return {.Number = dto.Number,
            .Challenges = dto.Challenges ? ToArrayOf(*dto.Challenges, MapSeasonChallenge) : std::vector<ActiveChallenge>(),
            .History = ToArrayOf(Required(dto.History, "Season.History"), MapPastSeason),
            .IsVip = dto.IsVip,
            .LastCollectedBonusTier = Count(Required(dto.PendingBonusRewards, "Season.PendingBonusRewards").LastCollectedTier,
                                            "Season.PendingBonusRewards.LastCollectedTier"),
            .PendingTierRewards = ToArrayOf(Required(dto.PendingTierRewards, "Season.PendingTierRewards"), mapReward),
            .StartDate = MapStartTime(dto.StartDate, "Season.StartDate"),
            .TokenDoublerCount = Count(dto.TokenDoublerCount, "Season.TokenDoublerCount"),
            .TokenDoublerPassEndTime = dto.TokenDoublerPassEndTime,
            .Tokens = {Count(tokens.Available, "Season.Tokens.Available"), Count(tokens.Count, "Season.Tokens.Count"),
                       tokens.ResetTime}};
}

// An absent section arrives here as a default record and gives no active event and an empty
// history. A section that is present but holds an unknown id or status throws, and this is not
// caught in ToState.
SkinEventState MapSkinEvent(const SkinEventDto& dto) {
    const auto mapActive = [](const SkinEventActiveDto& event) {
        // A discount that is not a number loads as 0, the lower end; one of 1.5 loads as 1.
        return ActiveSkinEvent{Held(event.DiscountPct, 0.0f, 1.0f, "SkinEvent.Active.DiscountPct"),
                               event.EndTime,
                               As<SkinEventId>(event.Id),
                               Count(event.PointsCount, "SkinEvent.Active.PointsCount"),
                               As<SkinId>(event.SkinId),
                               event.StartTime,
                               As<SkinEventStatus>(event.Status),
                               Count(event.Target, "SkinEvent.Active.Target")};
    };
    const auto mapPast = [](const SkinEventHistoryDto& event) {
        return SkinEventHistory{As<SkinEventId>(event.Id), event.StartTime, As<SkinEventStatus>(event.Status)};
    };
    return {dto.Active.transform(mapActive), dto.History ? ToArrayOf(*dto.History, mapPast) : std::vector<SkinEventHistory>()};
}

// Score may be any int, so it is not held as a count; the number of the profile must belong to an
// enumerator.
SpendProfilerState MapSpendProfiler(const SpendProfilerDto& dto) {
    return {Count(dto.MatchesCompleted, "SpendProfiler.MatchesCompleted"), dto.Score, As<SpendProfile>(dto.SpendProfile)};
}

MatchStatsState MapStats(const MatchStatsDto& stored) {
    // The helper takes its record by value, so the corrections go into a copy and the stored
    // record keeps its numbers. It finds the members through JsonFields, so an int added there is
    // held without a change here.
    const MatchStatsDto dto = WithCountsHeld(stored, "Stats");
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

// A negative balance loads as 0 with a warning and does not fail the profile. Each currency has
// its own type, which is built explicitly from the held number.
WalletState MapWallet(const WalletDto& dto) {
    return {FirmCcy(Count(dto.Firm, "Wallet.Firm")), HardCcy(Count(dto.Hard, "Wallet.Hard")),
            SoftCcy(Count(dto.Soft, "Wallet.Soft"))};
}

// An unknown status throws to Guarded in ToState, so the stored HasCompleted is dropped with the
// event and the section loads as completed.
WelcomePartyState MapWelcomeParty(const WelcomePartyEventDto& dto) {
    const auto mapActive = [](const WelcomePartyActiveEventDto& event) {
        return WelcomePartyActiveEvent{event.EndTime, Count(event.PointsCount, "WelcomeParty.Active.PointsCount"),
                                       event.StartTime, As<WelcomePartyEventStatus>(event.Status),
                                       Count(event.Target, "WelcomeParty.Active.Target")};
    };
    return {dto.Active.transform(mapActive), dto.HasCompleted};
}

WinStreakLevel MapLevel(const std::optional<WinStreakLevelDto>& dto) {
    // Unpacks by the order of declaration in WinStreakLevelDto, Bonus and then Target. The names
    // on the left are not matched with the members' names.
    const auto [bonus, target] = Required(dto, "win-streak level");
    return {Count(bonus, "win-streak level's Bonus"), Count(target, "win-streak level's Target")};
}

// Throws if the shield or any of the three levels is absent. Guarded encloses the whole section,
// so the LastStartTime stored beside the event is lost with it.
WinStreakActiveEvent MapWinStreak(const WinStreakActiveEventDto& dto) {
    // Fetched first because three of its members are used below. Its duration and end time are
    // passed on as stored; only the price is held.
    const WinStreakShieldDto& shield = Required(dto.Shield, "win-streak shield");
    return {.EndTime = dto.EndTime,
            .IsMatchInProgress = dto.IsMatchInProgress,
            .IsMatchProtected = dto.IsMatchProtected,
            .Level1 = MapLevel(dto.Level1),
            .Level2 = MapLevel(dto.Level2),
            .Level3 = MapLevel(dto.Level3),
            .MaxProgress = Count(dto.MaxProgress, "WinStreakEvent.Active.MaxProgress"),
            .Progress = Count(dto.Progress, "WinStreakEvent.Active.Progress"),
            .ResetCount = Count(dto.ResetCount, "WinStreakEvent.Active.ResetCount"),
            .Shield = {shield.Duration, shield.EndTime, HardCcy(Count(shield.Price, "WinStreakEvent.Active.Shield.Price"))},
            .StartTime = dto.StartTime,
            .StreaksSaved = Count(dto.StreaksSaved, "WinStreakEvent.Active.StreaksSaved")};
}

// Without an active event MapWinStreak is not called, so its required parts matter only when there
// is one.
WinStreakEventState MapWinStreakEvent(const WinStreakEventDto& dto) {
    return {dto.Active.transform(MapWinStreak), MapStartTime(dto.LastStartTime, "WinStreakEvent.LastStartTime")};
}

} // namespace

UserProfileState ToState(const ProfileSections& sections, const AchievementRepo& achievements) {
    // Guarded passes the section alone to its mapping, so the repository is bound here by
    // reference. The lambda is used only during this call, while the repository is sure to exist.
    const auto mapAchievements = [&](const std::vector<std::string>& keys) { return MapAchievements(keys, achievements); };
    // The initializers run from top to bottom, so the first unguarded section that fails decides
    // which exception the caller sees, after warnings for earlier sections have been logged. For
    // the welcome party the fallback is an event already completed, not an untouched one. Offers,
    // purchases, restricted products and the skin event count as empty when absent, without a log
    // entry.
    return {.Achievements = Guarded("MapAchievements", sections.Achievements, mapAchievements),
            .AdRevenueHistory = Guarded("MapAdRevenueHistory", sections.AdRevenueHistory, MapAdRevenueHistory),
            .BaseName = MapName(sections.BaseName, "BaseName"),
            .Challenges_Daily = MapChallenges(Required(sections.Challenges, "Challenges")),
            .CreateTime = sections.CreateTime,
            .CustomName = MapCustomName(sections.CustomName),
            .History = MapHistory(Required(sections.History, "History")),
            .Inventory = MapInventory(Required(sections.Inventory, "Inventory")),
            .LegendStatus = Count(sections.LegendStatus, "LegendStatus"),
            .NextDayResetTime = MapNextDayResetTime(sections.NextDayResetTime),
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
