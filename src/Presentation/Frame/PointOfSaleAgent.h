#pragma once

#include "Application/Services/Purchasing/IPointOfSale.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

#include <optional>
#include <string>
#include <utility>

namespace Quandrel::Games::Vtx {

/// What the player sees of a purchase with real money: a wait box, and after a failure the box that explains it.
/// The app does not restart by itself for as long as the caller's scope lives.
class PointOfSaleAgent final : public virtual Object {
public:
    PointOfSaleAgent(Ref<IMessageBus> messageBus, Ref<IPointOfSale> pointOfSale)
        : messageBus(std::move(messageBus)), pointOfSale(std::move(pointOfSale)) {}

    /// Empty after a failure or a cancellation, which the ended purchase tells rather than a rethrow at each step on its
    /// way out, each of them another unwinding.
    template <class TSummary>
    Task<std::optional<TSummary>> TryPurchase(Ref<IScope> scope, std::string productId) {
        try {
            const Task<TSummary> purchase = co_await Purchase<TSummary>(std::move(scope), std::move(productId));
            if (purchase.IsCompletedSuccessfully()) {
                co_return purchase.Result();
            }
        } catch (...) {
        }
        co_return std::nullopt;
    }

    /// Readies the next part of what the store shows for a purchase of the product, for the quiet frames of a screen that
    /// offers it: the frame in which the wait box first shows then finds it made. False once none is left.
    bool Prepare(const std::string& productId) { return pointOfSale->PreparePurchase(productId); }
    /// Shapes the next few of the texts that the store shows for a purchase of the product, and makes nothing, for the quiet
    /// frames of a screen that offers more than one product: the frames that build the wait box then find them shaped,
    /// whichever is bought. False once none is left.
    bool PrepareTexts(const std::string& productId) { return pointOfSale->PreparePurchaseTexts(productId); }

private:
    /// The wait box, and the time for which it stays however fast the store is.
    struct ProgressToken {
        CompleteToken Box;
        Task<> MinimumShown;
    };

    /// The purchase, ended however it did, once its boxes are gone.
    template <class TSummary>
    Task<Task<TSummary>> Purchase(Ref<IScope> scope, std::string productId) {
        const ProgressToken progress = co_await Begin(scope, productId);
        const Task<TSummary> purchase = Start<TSummary>(productId);
        co_await Conclude(purchase, progress);
        co_return purchase;
    }

    /// A refusal to start fails the task like any other failure.
    template <class TSummary>
    Task<TSummary> Start(const std::string& productId) {
        try {
            return pointOfSale->PurchaseAsync<TSummary>(productId);
        } catch (...) {
            return Task<TSummary>::FromException(std::current_exception());
        }
    }

    Task<ProgressToken> Begin(Ref<IScope> scope, std::string productId);
    Task<> Conclude(Task<> purchase, ProgressToken progress);

    Ref<IMessageBus> messageBus;
    Ref<IPointOfSale> pointOfSale;
};

using IPointOfSaleAgent = PointOfSaleAgent;

} // namespace Quandrel::Games::Vtx
