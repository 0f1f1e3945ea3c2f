#pragma once

#include "Application/UseCases/Summaries/StorePurchaseSummaries.h"
#include "Domain.Static/Models/InAppProduct.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Diagnostics/TypeName.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Lifetime/Object.h"

#include <fmt/format.h>

#include <string>
#include <variant>

namespace Quandrel::Games::Vtx {

/// What granting a store product did.
using StorePurchaseSummary = std::variant<UserPurchasesGemPackSummary, UserPurchasesSeasonVipSummary,
                                          UserPurchasesSpecialPackSummary, UserPurchasesAdBlockSummary>;

/// Grants a product that the store has delivered.
class IPurchaseHandler : public virtual Object {
public:
    virtual StorePurchaseSummary Handle(const InAppProduct& product) = 0;
};

/// The one road for purchases with real money, one at a time.
class IPointOfSale : public virtual Object {
public:
    /// Buys and grants the product; `T` is the summary of its kind. The task is cancelled when the player backs out.
    /// Throws at once when the store is not ready or another purchase is under way.
    template <class T>
    Task<T> PurchaseAsync(const std::string& productId) {
        return Expect<T>(StartPurchase(productId));
    }
    /// Readies the next part of what the store shows for a purchase of the product, for the quiet frames before it is
    /// asked for, so that the frame that asks finds it made. False once none is left.
    virtual bool PreparePurchase(const std::string& productId) = 0;
    /// Readies the next of the texts that the store shows for a purchase of the product without making anything, for the
    /// frames just before it is asked for that have other work, as the wait box's. False once none is left.
    virtual bool PreparePurchaseTexts(const std::string& productId) = 0;

protected:
    virtual Task<StorePurchaseSummary> StartPurchase(const std::string& productId) = 0;

private:
    /// The summary of a product of the kind that the caller bought; a cancelled or failed purchase ends the task so too.
    template <class T>
    static Task<T> Expect(const Task<StorePurchaseSummary>& purchase) {
        return purchase.Transform<T>([](const StorePurchaseSummary& summary) {
            if (const T* expected = std::get_if<T>(&summary)) {
                return *expected;
            }

            const std::string received = std::visit([](const auto& other) { return ShortNameOf(typeid(other)); }, summary);
            throw QdInvalidOperationException(
                fmt::format("Unexpected result type returned from purchase. Excepted '{}' but received '{}'.",
                            ShortNameOf(typeid(T)), received));
        });
    }
};

} // namespace Quandrel::Games::Vtx
