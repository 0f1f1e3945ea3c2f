/*
 * Joins each ad block with its in-app product, for the ID to buy and the price to show.
 */
#include "Presentation/Screens/AdBlockConversion/AdBlockConversionModel.h"

#include "Domain.Static/Repos/InAppProductRepo.h"
#include "Domain.Static/Repos/ShopRepos.h"

namespace Quandrel::Games::Vtx::Screens::AdBlockConversion {

AdBlockConversionModel AdBlockConversionModelBuilder::Build() const {
    const auto onSale = [this](const AdBlock& adBlock) -> AdBlockConversionModel::AdBlock {
        const InAppProduct& product = Resolve<IInAppProductRepo>()->Item(adBlock.ProductId);
        // Takes the price as it stands now, possibly empty; one that is reported later does not
        // reach this model.
        return {product.Id, product.Price};
    };

    const auto adBlocks = Resolve<IAdBlockRepo>();
    return {.Infinity = onSale(adBlocks->Infinity()), .Weekly = onSale(adBlocks->Weekly())};
}

} // namespace Quandrel::Games::Vtx::Screens::AdBlockConversion
