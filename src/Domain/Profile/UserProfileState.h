/*
 * Gathers the states of the profile's parts into one value that can be compared as a whole.
 * UserProfileFactory sets a few fields by designated initialisers, so the others start from their
 * defaults, and the order of declaration here must match the order used there.
 */
#pragma once

#include "Domain.Static/Models/Achievement.h"
#include "Domain/Challenges/Challenges_Daily.h"
#include "Domain/Economy/AdRevenueHistory.h"
#include "Domain/Economy/Offers.h"
#include "Domain/Economy/PurchaseHistory.h"
#include "Domain/Economy/SpendProfiler.h"
#include "Domain/Economy/Wallet.h"
#include "Domain/Events/SkinEvent.h"
#include "Domain/Events/WelcomePartyEvent.h"
#include "Domain/Events/WinStreakEvent.h"
#include "Domain/History/MatchStats.h"
#include "Domain/History/UserHistory.h"
#include "Domain/Inventory/Inventory.h"
#include "Domain/Seasons/UserSeason.h"
#include "Quandrel.Core/Lifetime/Frozen.h"
#include "Quandrel.Core/Time/Clock.h"
#include "Quandrel.Core/Time/DateTime.h"

#include <optional>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx {

/// Everything of a profile that outlives the run, as plain data: what is saved, and what a profile is built from.
struct UserProfileState {
    Frozen<std::vector<Achievement>> Achievements; ///< Completed ones, in order of completion.
    AdRevenueState AdRevenueHistory;
    // A new profile gets this from the name generator, while CustomName starts empty.
    std::string BaseName;
    DailyChallengesState Challenges_Daily;
    DateTime CreateTime;
    std::optional<std::string> CustomName;
    UserHistoryState History;
    InventoryState Inventory;
    int LegendStatus = 0;
    DateTime NextDayResetTime = UtcClock::MinValue();
    OffersState Offers;
    Frozen<std::vector<Purchase>> Purchases;
    std::vector<std::string> RestrictedProducts;
    UserSeasonState Season;
    SkinEventState SkinEvent;
    SpendProfilerState SpendProfiler;
    MatchStatsState Stats;
    WalletState Wallet;
    WelcomePartyState WelcomeParty;
    WinStreakEventState WinStreakEvent;

    // Compares member by member, so a new field joins in by itself, but its type needs an equality
    // operator or this one is deleted.
    bool operator==(const UserProfileState&) const = default;
};

} // namespace Quandrel::Games::Vtx
