/*
 * Gathers what the offer popup needs before and after a sale. Before it, the builder joins the
 * static pack, its store product and the caller's targets into one offer model, but only while the
 * offer is active in the profile. After it, `From` reduces the purchase summary to the avatar,
 * balances and power pack type that the reward flights use.
 */
#include "Presentation/Screens/SpecialPackConversion/SpecialPackConversionModel.h"

#include "Domain.Static/Repos/InAppProductRepo.h"
#include "Domain.Static/Repos/ShopRepos.h"
#include "Domain/Profile/UserProfile.h"
#include "Presentation/Models/Amounts.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Text/Enum.h"

#include <stdexcept>

namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion {

namespace {

// Chooses the variant's alternative by pack type. A star pack must have a power pack, as `value()`
// throws without one.
decltype(SpecialPackConversionModel::Contents) ContentsOf(const SpecialPack& pack) {
    switch (pack.Type) {
    case SpecialPacks::Welcome:
        return WelcomeSpecialPackConversionModel{
            .AmountCoins = pack.SoftCcy.Amount, .AmountCredits = pack.FirmCcy.Amount, .AmountTokenDoublers = pack.TokenDoublers};
    case SpecialPacks::StarPack:
        return StarPackSpecialPackConversionModel{
            .AmountCredits = pack.FirmCcy.Amount, .AmountGems = pack.HardCcy.Amount, .PowerPack = pack.PowerPack.value()};
    default:
        QdLog::Error("Unexpected SpecialPackType.", {Arg::Enum("special_pack_type", pack.Type)});
        throw std::out_of_range("specialPackType: " + std::string(EnumName(pack.Type)));
    }
}

} // namespace

SpecialPackConversionModel
SpecialPackConversionModelBuilder::Build(SpecialPackType specialPackType, const SpecialPackConversionRewardTarget& target,
                                         PowerPackOpening::PowerPackOpeningReturnTarget returnTarget) const {
    const SpecialPack& pack = Resolve<SpecialPackRepo>()->Item(specialPackType);
    const InAppProduct& product = Resolve<InAppProductRepo>()->Item(pack.ProductId);

    // Tested before the contents are read, so an unsupported pack that is also not on offer ends
    // in this exception and not in the one from `ContentsOf`.
    if (!Profile()->TryGetActiveOffer(specialPackType)) {
        QdLog::Error("SpecialPack Offer requested when not active.", {Arg::Enum("special_pack_type", specialPackType)});
        throw QdInvalidOperationException("SpecialPack Offer is not currently active.");
    }

    // The price is taken as it stands now. The return target is always filled in here, so whether
    // an opening follows depends on the purchase alone.
    return {{.PackId = specialPackType,
             .PowerPackOpeningReturnTarget = returnTarget,
             .Price = product.Price,
             .ProductId = product.Id,
             .RewardTarget = target},
            ContentsOf(pack)};
}

SpecialPackConversionPurchaseSucceededModel
SpecialPackConversionPurchaseSucceededModel::From(const UserPurchasesSpecialPackSummary& summary) {
    // `transform` leaves none as none and otherwise keeps just the power pack's type.
    return {.AvatarId = summary.AvatarId,
            .FirmBalance = AmountsOf(summary.FirmCcyBalance),
            .HardBalance = AmountsOf(summary.HardCcyBalance),
            .SoftBalance = AmountsOf(summary.SoftCcyBalance),
            .TokenDoublerBalance = summary.TokenDoublers,
            .PowerPack = summary.PowerPack.transform([](const auto& opened) { return opened.PowerPackType; })};
}

} // namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion
