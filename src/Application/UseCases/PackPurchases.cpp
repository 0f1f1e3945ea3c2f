/*
 * Sells coin, credit and power packs in one sequence: look up the pack, let the profile make the
 * purchase, save, then report the sale. A purchase that the player cannot afford is reported by
 * ReportingShortfall and returned before the save. Power packs must also pass the shop's unlock
 * rule, and their contents go on to UserReceivesPowerPack for the opening summary.
 */
#include "Application/UseCases/PackPurchases.h"

#include "Application/IAnalytics.h"
#include "Application/UseCases/PowerPacks.h"
#include "Application/UseCases/Reports.h"
#include "Domain.Static/Repos/ShopRepos.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Text/Enum.h"

#include <fmt/format.h>

namespace Quandrel::Games::Vtx {

Bought<UserPurchasesCoinPackSummary> UserPurchasesCoinPack::Execute(CoinPackType type) {
    const CoinPack& pack = Resolve<ICoinPackRepo>()->Item(type);
    const auto summary = ReportingShortfall(*Analytics(), EnumName(type), VirtualCcySpendSite::CoinPackPurchase,
                                            [&] { return Profile()->PurchaseCoinPack(pack); });
    if (!summary) {
        return summary;
    }
    // Saving comes before the sale is reported, so a report that throws cannot leave the purchase
    // unsaved.
    Profile()->Save();

    Analytics()->CoinPackPurchase(type, pack.Price);
    return summary;
}

Bought<UserPurchasesCreditPackSummary> UserPurchasesCreditPack::Execute(CreditPackType type) {
    const CreditPack& pack = Resolve<ICreditPackRepo>()->Item(type);
    const auto summary = ReportingShortfall(*Analytics(), EnumName(type), VirtualCcySpendSite::CreditPackPurchase,
                                            [&] { return Profile()->PurchaseCreditPack(pack); });
    if (!summary) {
        return summary;
    }
    Profile()->Save();

    Analytics()->CreditPackPurchase(type, pack.Price);
    return summary;
}

Bought<UserPurchasesPowerPackSummary> UserPurchasesPowerPack::Execute(PowerPackType type) {
    // A locked shop ends in an exception and not in a shortfall, so callers have to allow for
    // both.
    if (!Use<CanUserPurchasePowerPacks>()->Execute()) {
        throw QdInvalidOperationException(fmt::format("Unable to purchase PowerPack at Level {}.", Profile()->Level().Number));
    }

    const PowerPack& pack = Resolve<IPowerPackRepo>()->Item(type);
    const auto opened = ReportingShortfall(*Analytics(), EnumName(type), VirtualCcySpendSite::PowerPackPurchase,
                                           [&] { return Profile()->PurchasePowerPack(pack); });
    if (!opened) {
        // The purchase and this method carry different value types, so only the error is passed
        // on, wrapped anew.
        return std::unexpected(opened.error());
    }
    Profile()->Save();

    Analytics()->PowerPackPurchase(type, pack.Price);
    return Use<UserReceivesPowerPack>()->Execute(PowerPackOpenSite::Shop, *opened);
}

} // namespace Quandrel::Games::Vtx
