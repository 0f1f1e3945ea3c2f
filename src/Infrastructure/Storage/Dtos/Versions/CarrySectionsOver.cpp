/*
 * Prepares a legacy profile for its next converter. Essential sections must be present, while
 * lesser ones are replaced by empty values when missing. Which sections count depends on the
 * profile's version, because converters add them along the way.
 */
#include "Infrastructure/Storage/Dtos/Required.h"
#include "Infrastructure/Storage/Dtos/Versions/Converters.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <initializer_list>

namespace Quandrel::Games::Vtx::Infrastructure::Dtos {

namespace {

void RequireEssentials(const LegacyProfile& profile) {
    Required(Required(profile.Challenges, "Challenges").Actives, "Challenges.Actives");
    Required(profile.History, "History");
    Required(Required(profile.Inventory, "Inventory").Characters, "Inventory.Characters");
    Required(profile.PurchaseGovenor, "PurchaseGovenor");
    Required(Required(profile.PurchaseHistory, "PurchaseHistory").Purchases, "PurchaseHistory.Purchases");
    Required(profile.Wallet, "Wallet");

    const SeasonDto& season = Required(profile.Season, "Season");
    Required(season.History, "Season.History");
    Required(season.PendingBonusRewards, "Season.PendingBonusRewards");
    Required(season.PendingTierRewards, "Season.PendingTierRewards");
    Required(season.Tokens, "Season.Tokens");

    // Up to version 8 the stats are in LongNamedStats. The step to version 9 fills Stats and the
    // season challenges, so both are expected from then on.
    if (profile.Version <= 8) {
        Required(profile.LongNamedStats, "Stats");
    } else {
        Required(profile.Stats, "Stats");
        Required(season.Challenges, "Season.Challenges");
    }
    if (profile.Version >= 7) {
        Required(profile.WelcomeParty, "WelcomeParty");
    }
    if (profile.Version >= 13) {
        Required(profile.SpendProfiler, "SpendProfiler");
    }
    // Offers and SkinEvent exist before version 15, but until then a missing one is renewed by
    // RenewMissingExtras.
    if (profile.Version >= 15) {
        Required(profile.Offers, "Offers");
        Required(profile.SkinEvent, "SkinEvent");
        Required(profile.WinStreakEvent, "WinStreakEvent");
    }
}

// Logs one error for each listed step, then puts in a default value. A part that is present is
// left alone.
void RenewIfMissing(auto& part, const std::string& name, std::initializer_list<const char*> steps) {
    if (!part) {
        for (const char* step : steps) {
            ReportMissing(step, name);
        }
        part.emplace();
    }
}

void RenewMissingExtras(LegacyProfile& profile) {
    const int version = profile.Version;
    if (IsBetweenInc(version, 2, 5)) {
        RenewIfMissing(profile.SkinEvents, "SkinEvents", {"Map_SkinEvents Current", "Map_SkinEvents History"});
    }
    if (version == 6) {
        RenewIfMissing(profile.SkinEvents, "SkinEvents", {"Map_WelcomePartyEvent Current", "Map_WelcomePartyEvent History"});
    }
    if (IsBetweenInc(version, 5, 13)) {
        // A current event without levels discards the whole section, history included, so the next
        // call logs and renews it as if it had been missing.
        if (profile.Events && profile.Events->Current && !profile.Events->Current->HasLevels()) {
            profile.Events.reset();
        }
        RenewIfMissing(profile.Events, "whole Events", {"Map_Events"});
    }
    if (version >= 7) {
        RenewIfMissing(profile.SkinEvent, "SkinEvent", {"Map_SkinEvent Active"});
        // Dereferencing SkinEvent is valid only because the line before has filled it.
        RenewIfMissing(profile.SkinEvent->History, "SkinEvent.History", {"Map_SkinEvent History"});
    }
    if (version >= 8) {
        RenewIfMissing(profile.Offers, "Offers", {"Map_Offers Actives", "Map_Offers History"});
    }
    if (version >= 9) {
        // With no steps listed, missing achievements are replaced without a log entry.
        RenewIfMissing(profile.Achievements, "Achievements", {});
    }
}

} // namespace

void ReportMissing(const std::string& step, const std::string& part) {
    // The exception is created only to be logged; nothing is thrown here.
    QdLog::GetForTag(MigrationLogTag)->Error("Unable to " + step + ".", std::make_exception_ptr(MissingPart(part)));
}

void CarrySectionsOver(LegacyProfile& profile) {
    if (profile.Version >= 7 && !profile.WelcomeParty) {
        ReportMissing("Map_WelcomePartyEvent Active", "WelcomeParty");
    }
    // Runs before the renewal, so that a version 15 profile without Offers is not quietly given
    // empty ones.
    RequireEssentials(profile);
    RenewMissingExtras(profile);
}

} // namespace Quandrel::Games::Vtx::Infrastructure::Dtos
