/*
 * Turns a store product into granted goods. Handle chooses the use case and the repo by the
 * product's kind, then Grant finds the goods by product id and executes the use case with them and
 * the product's price. The use case's summary goes back to the caller, while a product that cannot
 * be granted leaves as an exception.
 */
#include "Application/Services/Purchasing/PurchaseHandler.h"

#include "Application/UseCases/StorePurchases.h"
#include "Application/UseCases/UseCaseFactory.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Text/Enum.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

namespace Quandrel::Games::Vtx {

PurchaseHandler::PurchaseHandler(Ref<UseCaseFactory> useCases, Ref<IAdBlockRepo> adBlocks, Ref<IGemPackRepo> gemPacks,
                                 Ref<ISeasonVipRepo> seasonVips, Ref<ISpecialPackRepo> specialPacks)
    : useCases(std::move(useCases)),
      adBlocks(std::move(adBlocks)),
      gemPacks(std::move(gemPacks)),
      seasonVips(std::move(seasonVips)),
      specialPacks(std::move(specialPacks)) {}

StorePurchaseSummary PurchaseHandler::Handle(const InAppProduct& product) {
    switch (product.Kind) {
    // The goods type is deduced from the repo argument, so only the use case is named. A new kind
    // needs its own case here, or it reaches the error below the switch.
    case InAppProductKind::GemPack: return Grant<UserPurchasesGemPack>(product, *gemPacks);
    case InAppProductKind::SeasonVip: return Grant<UserPurchasesSeasonVip>(product, *seasonVips);
    case InAppProductKind::SpecialPack: return Grant<UserPurchasesSpecialPack>(product, *specialPacks);
    case InAppProductKind::AdBlock: return Grant<UserPurchasesAdBlock>(product, *adBlocks);
    }

    logger->Error("Unhandled purchase.", {Arg::String("product_id", product.Id), Arg::Enum("product_kind", product.Kind)});
    throw QdInvalidOperationException(fmt::format("Unrecognised product Id: {}  Kind: {}", product.Id, EnumName(product.Kind)));
}

// The template can be defined in this source file because Handle, in the same file, is its one
// caller.
template <class UseCase, class Goods>
StorePurchaseSummary PurchaseHandler::Grant(const InAppProduct& product, const GoodsRepo<Goods>& repo) {
    const Goods* goods = repo.TryGetByProductId(product.Id);
    // This throw stands outside the try block, so goods that are not found are reported by the
    // exception alone, without a log entry here.
    if (!goods) {
        throw QdInvalidOperationException(
            fmt::format("Unable to find {} with ProductId: {}", EnumName(product.Kind), product.Id));
    }

    try {
        return useCases->Get<UseCase>()->Execute(*goods, product.Price);
    } catch (...) {
        logger->Error(fmt::format("Unable to handle {} purchase.", EnumName(product.Kind)),
                      {Arg::String("product_id", goods->ProductId), Arg::Enum("type", goods->Type),
                       Arg::Exception(std::current_exception())});
        // A bare throw passes on the same exception object, so the caller can still catch it by
        // its original type.
        throw;
    }
}

} // namespace Quandrel::Games::Vtx
