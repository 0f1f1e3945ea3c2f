#include "Infrastructure/Storage/Dtos/Versions/Converters.h"

#include "Infrastructure/Storage/Dtos/Required.h"
#include "Infrastructure/Storage/Dtos/Versions/GrantedChallenges.h"
#include "Infrastructure/Storage/Dtos/Versions/SpendSegment.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure::Dtos {

namespace {

constexpr int WelcomePack = 1;

template <class T>
bool SwapFirstAndThirdOfFive(std::vector<T>& slots) {
    if (slots.size() != 5) {
        return false;
    }
    std::swap(slots[0], slots[2]);
    return true;
}

/// Only the first of the old offers ever counted.
OffersDto Map_Offers(const std::vector<std::optional<WelcomeOfferDto>>& offers) {
    constexpr TimeSpan OfferLength = TimeSpan::FromDays(7);
    if (offers.empty()) {
        return {};
    }

    const auto& offer = offers.front();
    if (offer && (offer->Expired || offer->PurchaseDate)) {
        return {.History = {{.EndTime = offer->EndTime, .Id = WelcomePack, .Purchased = offer->PurchaseDate.has_value()}}};
    }
    if (offer && offer->EndTime - DateTime::MinValue >= OfferLength) {
        return {.Actives = {{.EndTime = offer->EndTime, .Id = WelcomePack, .StartTime = offer->EndTime - OfferLength}}};
    }

    ReportMissing("Map_Offers", "first offer with an end time");
    return {};
}

std::vector<LastShownDto> MapLastSpecialPackOffersShown(const RetiredHistoryDto& history) {
    std::vector<LastShownDto> shown = history.LastGlobalOffersShown;
    if (history.TimeWelcomeOfferShown && std::ranges::count(shown, WelcomePack, &LastShownDto::Id) == 0) {
        shown.push_back({WelcomePack, *history.TimeWelcomeOfferShown});
    }
    return shown;
}

/// The last free tier of most seasons now pays a badge, which is owed to those who are already past it.
void GrantSeasonBadgeReward(SeasonDto& season) {
    constexpr int TokensForLastTier = 2900;
    constexpr PendingSeasonTierRewardDto LastFreeReward{.Kind = 0, .Tier = 30};
    const bool isOwed = season.Tokens->Count >= TokensForLastTier && season.Number >= 2 && season.Number != 11;
    if (isOwed && std::ranges::count(*season.PendingTierRewards, LastFreeReward) == 0) {
        season.PendingTierRewards->push_back(LastFreeReward);
    }
}

} // namespace

// Skins and the skin event.
void UserProfileDtoMigrator_v01_to_v02(LegacyProfile& profile) {
    constexpr int DefaultSkin = 0;
    for (InventoryCharacterDto& character : *profile.Inventory->Characters) {
        character.SelectedSkinId = DefaultSkin;
        character.SkinIds = std::vector{DefaultSkin};
    }
    profile.SkinEvents.emplace();
}

// The daily slots 1 and 3 change places, and there are more occasions to offer the VIP pass.
void UserProfileDtoMigrator_v02_to_v03(LegacyProfile& profile) {
    if (auto& actives = *profile.Challenges->Actives; SwapFirstAndThirdOfFive(actives)) {
        actives[0].Slot = 1;
        actives[2].Slot = 3;
    }
    SwapFirstAndThirdOfFive(Required(profile.Challenges->Pools, "Challenges.Pools"));
    profile.RetiredHistory.LastVipConversionNsa_SeasonStart = profile.RetiredHistory.LastVipConversionNsa;
}

// The welcome offer.
void UserProfileDtoMigrator_v03_to_v04(LegacyProfile& profile) {
    profile.WelcomeOffers.clear();
    profile.RetiredHistory.TimeWelcomeOfferShown.reset();
}

// The win-streak event.
void UserProfileDtoMigrator_v04_to_v05(LegacyProfile& profile) {
    profile.Events.emplace();
}

// The advert block, which whoever ever bought a VIP pass gets for good.
void UserProfileDtoMigrator_v05_to_v06(LegacyProfile& profile) {
    constexpr int SeasonVipProduct = 4;
    constexpr int PermanentAdBlock = 2;
    if (std::ranges::count(*profile.PurchaseHistory->Purchases, SeasonVipProduct, &PurchaseDto::ProductType) > 0) {
        profile.Inventory->AdBlock = {.EndTime = DateTime::MaxValue, .Type = PermanentAdBlock};
    }
}

// Legends; the old skin event becomes the welcome party, and themed skin events take its name.
void UserProfileDtoMigrator_v06_to_v07(LegacyProfile& profile) {
    constexpr int LegendTrophies = 4250;
    constexpr int ReadyToCollect = 1;
    const auto hasEnded = [](const SkinEventsDto::PastEvent& event) { return event.Status > ReadyToCollect; };

    profile.LegendStatus = profile.Inventory->BestTrophyCount >= LegendTrophies ? 1 : 0;
    profile.History->ShownWelcomePartyEvent = profile.RetiredHistory.ShownSkinEvent;
    profile.WelcomeParty = {.Active = profile.SkinEvents->Current,
                            .HasCompleted = std::ranges::any_of(profile.SkinEvents->History, hasEnded)};
    profile.SkinEvent.emplace().History.emplace();
}

// Offers name their special pack; a skin event has a discount in place of a price.
void UserProfileDtoMigrator_v07_to_v08(LegacyProfile& profile) {
    profile.Offers = Map_Offers(profile.WelcomeOffers);
    if (auto& active = profile.SkinEvent->Active) {
        active->DiscountPct = 0.1f;
    }
}

// Achievements, season challenges and shot counts.
void UserProfileDtoMigrator_v08_to_v09(LegacyProfile& profile) {
    constexpr int BallsPerMatch = 50;
    profile.Achievements.emplace();
    profile.Season->Challenges = CreateSeasonChallengesFor_v9(profile);
    profile.Stats = static_cast<const MatchStatsDto&>(*profile.LongNamedStats);
    profile.Stats->Balls = SaturatingMultiply(profile.Stats->Played, BallsPerMatch);
}

// The player can choose a name.
void UserProfileDtoMigrator_v09_to_v10(LegacyProfile& profile) {
    profile.BaseName = profile.Name;
}

// Credits; all announcements move to the home screen.
void UserProfileDtoMigrator_v10_to_v11(LegacyProfile& profile) {
    profile.Wallet->Firm = 10'000;

    const RetiredHistoryDto& old = profile.RetiredHistory;
    HistoryDto& history = *profile.History;
    history.LastSignInReminderHsa = old.LastSignInReminderPma;
    history.LastSpecialPackOffersShown = MapLastSpecialPackOffersShown(old);
    history.LastVipConversionHsa_FinalDay = old.LastVipConversionNsa_FinalDay;
    history.LastVipConversionHsa_MaxTier = old.LastVipConversionNsa_MaxTier;
    history.LastVipConversionHsa_SeasonStart = old.LastVipConversionNsa_SeasonStart;
    history.LastWinStreakEventHsa = old.LastWinStreakEventNsa;
    history.ShownPowerPackShopUnlockedHsa = old.ShownPowerPackShopUnlockedPma;
}

// Time spent in the game, and the welcome party's reminder.
void UserProfileDtoMigrator_v11_to_v12(LegacyProfile& profile) {
    profile.History->ShownWelcomePartyEventReminder = false;
    profile.History->TimeActive = TimeSpan::Zero;
}

// The spend profiler; purchases carry the store's product ids.
void UserProfileDtoMigrator_v12_to_v13(LegacyProfile& profile) {
    auto& purchases = *profile.PurchaseHistory->Purchases;
    for (PurchaseDto& purchase : purchases) {
        purchase.ProductId = MapProductId(purchase.ProductId);
    }
    profile.SpendProfiler = {.SpendProfile = SpendSegmentOf(purchases)};
}

// Challenges have kinds, and a VIP has a sixth daily one.
void UserProfileDtoMigrator_v13_to_v14(LegacyProfile& profile) {
    if (!profile.Season->IsVip) {
        return;
    }
    if (const auto bonus = Create_VipBonusChallenge(profile)) {
        profile.Challenges->Actives->push_back(*bonus);
    }
}

// The win-streak event has a shield. One that is under way is not carried over.
void UserProfileDtoMigrator_v14_to_v15(LegacyProfile& profile) {
    profile.WinStreakEvent.emplace();
}

// Advert revenue, season badges, and a challenge that no match advances.
void UserProfileDtoMigrator_v15_to_v16(LegacyProfile& profile) {
    profile.AdRevenueHistory = AdRevenueHistoryDto::CreateEmpty();
    profile.Inventory->SeasonBadges.emplace();
    GrantSeasonBadgeReward(*profile.Season);

    for (ActiveChallengeDto& challenge : *profile.Challenges->Actives) {
        challenge.InMatch = challenge.Id != "watch_reward_ads";
    }
    for (ActiveChallengeDto& challenge : *profile.Season->Challenges) {
        challenge.InMatch = true;
    }

    if (const auto& streak = profile.WinStreakEvent->Active; streak && !(streak->HasLevels() && streak->Shield)) {
        ReportMissing("Map_WinStreakEvent", "whole WinStreakEvent");
        profile.WinStreakEvent.emplace();
    }
}

} // namespace Quandrel::Games::Vtx::Infrastructure::Dtos
