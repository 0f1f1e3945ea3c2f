/*
 * Declares the handler that maps a product's kind to a use case and a goods repo, with one private
 * template serving every kind. It keeps nothing about a purchase between calls.
 */
#pragma once

#include "Application/Services/Purchasing/IPointOfSale.h"
#include "Domain.Static/Models/InAppProduct.h"
#include "Domain.Static/Repos/ShopRepos.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Logging/QdLog.h"

namespace Quandrel::Games::Vtx {

class UseCaseFactory;

/// Grants a store product by running the purchase use case of its kind.
class PurchaseHandler final : public IPurchaseHandler {
public:
    PurchaseHandler(Ref<UseCaseFactory> useCases, Ref<IAdBlockRepo> adBlocks, Ref<IGemPackRepo> gemPacks,
                    Ref<ISeasonVipRepo> seasonVips, Ref<ISpecialPackRepo> specialPacks);

    StorePurchaseSummary Handle(const InAppProduct& product) override;

private:
    // Goods must be the type the repo holds, and UseCase must have an Execute that takes those
    // goods and a price.
    template <class UseCase, class Goods>
    StorePurchaseSummary Grant(const InAppProduct& product, const GoodsRepo<Goods>& repo);

    // Asked for a use case at each grant, so none is held here between purchases.
    Ref<UseCaseFactory> useCases;
    Ref<IAdBlockRepo> adBlocks;
    Ref<IGemPackRepo> gemPacks;
    Ref<ISeasonVipRepo> seasonVips;
    Ref<ISpecialPackRepo> specialPacks;
    Ref<IQdLogger> logger = QdLog::GetForTag("Purchasing");
};

} // namespace Quandrel::Games::Vtx
