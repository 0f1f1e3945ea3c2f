#pragma once

#include "Infrastructure/Storage/Dtos/ProfileSections.h"

#include <optional>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx::Infrastructure::Dtos {

/// The members of "History" that were dropped or renamed; all were gone by version 11.
struct RetiredHistoryDto {
    std::vector<LastShownDto> LastGlobalOffersShown;
    std::optional<DateTime> LastSignInReminderPma;
    int LastVipConversionNsa = 0;
    int LastVipConversionNsa_FinalDay = 0;
    int LastVipConversionNsa_MaxTier = 0;
    int LastVipConversionNsa_SeasonStart = 0;
    std::optional<DateTime> LastWinStreakEventNsa;
    bool ShownPowerPackShopUnlockedPma = false;
    bool ShownSkinEvent = false;
    std::optional<DateTime> TimeWelcomeOfferShown;

    QD_JSON_FIELDS(LastGlobalOffersShown, LastSignInReminderPma, LastVipConversionNsa, LastVipConversionNsa_FinalDay,
                   LastVipConversionNsa_MaxTier, LastVipConversionNsa_SeasonStart, LastWinStreakEventNsa,
                   ShownPowerPackShopUnlockedPma, ShownSkinEvent, TimeWelcomeOfferShown)
};

/// The statistics under their long names, before there were shot counts.
struct LongNamedStatsDto : MatchStatsDto {
    QD_JSON_FIELDS(Abandoned, LossStreak, InProgress, Played, PointsLost, PointsWon, UnchallengedStreak, WinStreak, Won)
};

/// The one skin event there was, which later became the welcome party. Its text ids are not needed.
struct SkinEventsDto {
    struct PastEvent {
        int Status = 0;

        QD_JSON_FIELDS(Status)
    };

    std::optional<WelcomePartyActiveEventDto> Current;
    std::vector<PastEvent> History;

    QD_JSON_FIELDS(Current, History)
};

/// An offer from when the welcome offer was the only one.
struct WelcomeOfferDto {
    DateTime EndTime;
    bool Expired = false;
    std::optional<DateTime> PurchaseDate;

    QD_JSON_FIELDS(EndTime, Expired, PurchaseDate)
};

/// The win-streak event before it had a shield. Its history is not needed.
struct EventsDto {
    std::optional<WinStreakActiveEventDto> Current;

    QD_JSON_FIELDS(Current)
};

/// A profile of the versions 1 to 15: the sections it shares with the current record, and those since retired.
struct LegacyProfile : ProfileSections {
    int Version = 0;

    std::optional<EventsDto> Events;
    std::optional<LongNamedStatsDto> LongNamedStats;
    std::string Name;
    RetiredHistoryDto RetiredHistory;
    std::optional<SkinEventsDto> SkinEvents;
    std::vector<std::optional<WelcomeOfferDto>> WelcomeOffers;

    void JsonFields(auto& field) {
        field.Each("AppVersion, Challenges, CreateTime, History, Inventory", AppVersion, Challenges, CreateTime, History,
                   Inventory);
        field.Each("NextDayResetTime, PurchaseGovenor, PurchaseHistory", NextDayResetTime, PurchaseGovenor, PurchaseHistory);
        field.Each("Season, Wallet", Season, Wallet);

        const auto inVersions = [&](int first, int last, const char* name, auto& member) {
            if (first <= Version && Version <= last) {
                field(name, member);
            }
        };

        // clang-format off
        inVersions( 1,  8, "Stats",          LongNamedStats);
        inVersions( 1,  9, "Name",           Name);
        inVersions( 2,  6, "SkinEvents",     SkinEvents);
        inVersions( 2, 10, "History",        RetiredHistory);
        inVersions( 4,  7, "Offers",         WelcomeOffers);
        inVersions( 5, 14, "Events",         Events);
        inVersions( 7, 15, "LegendStatus",   LegendStatus);
        inVersions( 7, 15, "SkinEvent",      SkinEvent);
        inVersions( 7, 15, "WelcomeParty",   WelcomeParty);
        inVersions( 8, 15, "Offers",         Offers);
        inVersions( 9, 15, "Achievements",   Achievements);
        inVersions( 9, 15, "Stats",          Stats);
        inVersions(10, 15, "BaseName",       BaseName);
        inVersions(10, 15, "CustomName",     CustomName);
        inVersions(13, 15, "SpendProfiler",  SpendProfiler);
        inVersions(15, 15, "WinStreakEvent", WinStreakEvent);
        // clang-format on
    }
};

} // namespace Quandrel::Games::Vtx::Infrastructure::Dtos
