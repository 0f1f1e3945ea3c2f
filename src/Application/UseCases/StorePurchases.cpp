/*
 * Grants products bought in the store: each use case applies the purchase to the profile, saves
 * it, reports it to analytics and returns a summary. The save comes before the report, so
 * analytics hears only of purchases whose save has returned. The spend profile reported is the old
 * value from the purchase summary, that is, the player's standing before this purchase.
 */
#include "Application/UseCases/StorePurchases.h"

#include "Application/IAnalytics.h"
#include "Application/UseCases/PowerPacks.h"
#include "Domain.Static/Models/AdBlock.h"
#include "Domain.Static/Models/CurrencyPacks.h"
#include "Domain.Static/Models/SeasonVip.h"
#include "Domain.Static/Models/SpecialPack.h"
#include "Domain.Static/VipRewardVersionTracker.h"
#include "Domain/Profile/UserProfile.h"

namespace Quandrel::Games::Vtx {

UserPurchasesGemPackSummary UserPurchasesGemPack::Execute(const GemPack& gemPack, const std::optional<Money>& price) {
    const auto summary = Profile()->PurchaseGemPack(gemPack, price);
    Profile()->Save();

    // The amount reported is the change in balance and not the new balance: going from 50 to 130
    // reports 80.
    Analytics()->GemPackPurchase(gemPack.Type, price, summary.HardCcyBalance.Delta(), summary.SpendProfile.OldValue);
    return {summary.HardCcyBalance};
}

UserPurchasesSeasonVipSummary UserPurchasesSeasonVip::Execute(const SeasonVip& seasonVip, const std::optional<Money>& price) {
    const auto profile = Profile();
    const auto summary = profile->PurchaseSeasonVip(seasonVip, price);
    profile->Save();
    Resolve<IVipStatusTracker>()->VipPurchased(seasonVip.SeasonNum);

    // The season day and tier are read from the profile after the purchase, while the season
    // number comes from its summary.
    Analytics()->VipPurchase(seasonVip.Type, price, summary.SeasonNum, profile->SeasonDay(), profile->SeasonTier().Number,
                             summary.SpendProfile.OldValue);
    return {summary.CollectablePremiumRewardTiers, summary.SeasonNum};
}

UserPurchasesSpecialPackSummary UserPurchasesSpecialPack::Execute(const SpecialPack& specialPack,
                                                                  const std::optional<Money>& price) {
    const auto summary = Profile()->PurchaseSpecialPack(specialPack, price);
    Profile()->Save();
    Analytics()->SpecialPackPurchase(specialPack.Type, price, summary.SpendProfile.OldValue);

    // Called through transform below, so it runs only when the special pack includes a power pack.
    // By then the purchase itself is saved and reported, and the balances in the summary are
    // already fixed.
    const auto open = [&](const auto& pack) {
        return Use<UserReceivesPowerPack>()->Execute(PowerPackOpenSite::SpecialPack, pack);
    };
    return {
        .AvatarId = summary.AvatarId,
        .FirmCcyBalance = summary.FirmCcyBalance,
        .HardCcyBalance = summary.HardCcyBalance,
        .PowerPack = summary.PowerPack.transform(open),
        .SoftCcyBalance = summary.SoftCcyBalance,
        .TokenDoublers = summary.TokenDoublers,
    };
}

UserPurchasesAdBlockSummary UserPurchasesAdBlock::Execute(const AdBlock& adBlock, const std::optional<Money>& price) {
    const auto summary = Profile()->PurchaseAdBlock(adBlock, price);
    Profile()->Save();

    Analytics()->AdBlockPurchase(adBlock.Type, price, summary.SpendProfile.OldValue);
    // Any ad block that is not infinite is summarised as weekly, whatever its type.
    return {adBlock.IsInfinity() ? AdBlockKind::Infinity : AdBlockKind::Weekly};
}

} // namespace Quandrel::Games::Vtx
