/*
 * Turns a running offer into the model of the themed pack popup. Both public forms look the offer
 * up in the profile, log and throw when there is none, and otherwise share BuildFor, which joins
 * the offer with the static data of its pack and product.
 */
#include "Presentation/Screens/SpecialPackConversion_Old/SpecialPackConversionModel_Old.h"

#include "Domain.Static/Repos/InAppProductRepo.h"
#include "Domain.Static/Repos/ShopRepos.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Math/Numbers.h"

namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion_Old {

SpecialPackConversionModel_Old
SpecialPackConversionModelBuilder_Old::Build(const SpecialPackConversionRewardTarget& target) const {
    const auto offer = Profile()->TryGetGlobalOffer();
    if (!offer) {
        QdLog::Error("Global Offer requested when not active.");
        throw QdInvalidOperationException("Global Offer is not currently active.");
    }
    return BuildFor(*offer, target);
}

SpecialPackConversionModel_Old
SpecialPackConversionModelBuilder_Old::Build(SpecialPackType packId, const SpecialPackConversionRewardTarget& target) const {
    const auto offer = Profile()->TryGetActiveOffer(packId);
    if (!offer) {
        QdLog::Error("Offer requested when not active.", {Arg::Enum("pack_id", packId)});
        throw QdInvalidOperationException("Offer is not currently active.");
    }
    return BuildFor(*offer, target);
}

SpecialPackConversionModel_Old
SpecialPackConversionModelBuilder_Old::BuildFor(const ActiveOffer& offer, const SpecialPackConversionRewardTarget& target) const {
    // The pack's contents are static data found by the offer's id. Only the end time is taken from
    // the offer itself.
    const SpecialPack& pack = Resolve<SpecialPackRepo>()->Item(offer.Id);

    SpecialPackConversionModel_Old model;
    model.AmountCoins = pack.SoftCcy.Amount;
    model.AmountGems = pack.HardCcy.Amount;
    model.AmountTokenDoublers = pack.TokenDoublers;
    // The discount is a fraction and the popup shows whole percent. Rounding matters because 0.29
    // * 100 can come out just below 29 in floating point, which truncation would turn into 28.
    model.Discount = RoundToInt(pack.Discount * 100);
    model.EndTime = offer.EndTime;
    model.PackId = pack.Type;
    // The price belongs to the product, so it is looked up by the pack's ProductId.
    model.Price = Resolve<InAppProductRepo>()->Item(pack.ProductId).Price;
    model.ProductId = pack.ProductId;
    model.RewardTarget = target;
    return model;
}

} // namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion_Old
