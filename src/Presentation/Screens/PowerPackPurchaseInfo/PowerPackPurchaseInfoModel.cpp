/*
 * Turns a pack type into what its popup shows, combining the pack's static data, the player's odds
 * and the size of the player's collection. The odds arrive as fractions and leave as whole
 * percents that are topped up to 100.
 */
#include "Presentation/Screens/PowerPackPurchaseInfo/PowerPackPurchaseInfoModel.h"

#include "Application/UseCases/PowerPacks.h"
#include "Domain.Static/Repos/ShopRepos.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Quandrel::Games::Vtx::Screens::PowerPackPurchaseInfo {

namespace {

struct Share {
    int Percent = 0;
    float Remainder = 0;
};

// Splits 0.217 into 21 percent and a remainder of about 0.7. NaN and infinity become an empty
// share, because converting them to int is undefined.
Share ShareOf(float fraction) {
    const float scaled = fraction * 100;
    if (!std::isfinite(scaled)) {
        return {};
    }
    return {static_cast<int>(scaled), scaled - std::trunc(scaled)};
}

} // namespace

PowerPackOdds PowerPackOdds::FromFractions(float common, float rare, float epic) {
    // The order breaks ties, as `max_element` returns the first of equals.
    std::array shares{ShareOf(common), ShareOf(rare), ShareOf(epic)};
    int total = shares[0].Percent + shares[1].Percent + shares[2].Percent;

    // Too high a total is only reported; the percents are returned unchanged.
    if (total > 100) {
        QdLog::Alert("Unexpected PowerPack odds.",
                     {Arg::Float("common", common), Arg::Float("epic", epic), Arg::Float("rare", rare)});
    }
    // For 0.704, 0.217 and 0.079 the shares are 70, 21 and 7, so two points are missing. Epic
    // (0.9) gets the first, rare (0.7) the second: 70, 22, 8. Clearing a winner's remainder passes
    // the turn on.
    for (; total < 100; ++total) {
        // Of equal remainders the commoner rarity wins.
        Share& largest = *std::ranges::max_element(shares, {}, &Share::Remainder);
        largest = {largest.Percent + 1, 0};
    }
    return {.Common = shares[0].Percent, .Rare = shares[1].Percent, .Epic = shares[2].Percent};
}

PowerPackPurchaseInfoModel PowerPackPurchaseInfoModelBuilder::Build(PowerPackType type) const {
    const PowerPack& pack = Resolve<PowerPackRepo>()->Item(type);
    const auto odds = Use<UserRequestsCharacterOddsForPowerPack>()->Execute(type);
    const int numOwned = static_cast<int>(Profile()->Inventory().Characters().size());

    // A player who owns three characters sees 3 even for a pack that counts five.
    return {.NumCharacters = std::min(pack.CharacterCount, numOwned),
            .Odds = PowerPackOdds::FromFractions(odds.Common, odds.Rare, odds.Epic),
            .PowerPackType = type,
            .Price = pack.Price,
            .WinStreak = Resolve<WinStreakBadgeModelBuilder>()->Build()};
}

} // namespace Quandrel::Games::Vtx::Screens::PowerPackPurchaseInfo
