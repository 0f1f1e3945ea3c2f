/*
 * Keeps at most one purchase open at a time, as a product id paired with the completion source its
 * buyer waits on. The private handlers take news of a purchase by product id, and that id is what
 * links it to the open request. Goods can also be granted with no request open, so granting and
 * settling are separate steps.
 */
#pragma once

#include "Application/Services/Purchasing/IPointOfSale.h"
#include "Application/Services/Purchasing/IStoreAdapter.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace Quandrel::Games::Vtx {

class InAppProductRepo;
class IUserBehaviourSink;

/// Pairs the store's answers with the purchase that waits for them, and grants whatever the store delivers, asked for or not.
/// A failed purchase ends in an `AggregateException` around its cause.
class PointOfSale final : public IPointOfSale, public QdBase {
public:
    PointOfSale(Ref<InAppProductRepo> productStore, Ref<IPurchaseHandler> purchaseHandler, Ref<IStoreAdapter> storeAdapter,
                Ref<IUserBehaviourSink> userBehaviourSink);

    bool PreparePurchase(const std::string& productId) override;
    bool PreparePurchaseTexts(const std::string& productId) override;

private:
    using Outcome = TaskCompletionSource<StorePurchaseSummary>;

    // Result is the source behind the task a buyer awaits, so the request has to stay in place
    // until that source is settled.
    struct PurchaseRequest {
        std::string ProductId;
        Outcome Result;
    };

    Task<StorePurchaseSummary> StartPurchase(const std::string& productId) override;
    void OnPurchaseCancelled(const std::string& productId);
    void OnPurchaseFailed(const QdPurchaseFailedException& failure);
    void OnPurchaseReady(const std::string& productId);
    StorePurchaseSummary Grant(const std::string& productId);

    // False both when nothing is open and when the open request is for another product. The
    // optional is tested first because reading through an empty one is undefined.
    bool IsWaitingFor(const std::string& productId) const { return request && request->ProductId == productId; }
    void Fail(const std::string& productId, const std::exception_ptr& cause);
    void EndRequest(const std::string& productId, const std::function<void(const Outcome&)>& settle);

    Ref<InAppProductRepo> productStore;
    Ref<IPurchaseHandler> purchaseHandler;
    Ref<IStoreAdapter> storeAdapter;
    Ref<IUserBehaviourSink> userBehaviourSink;
    Ref<IQdLogger> logger = QdLog::GetForTag("Purchasing");
    // Empty while nobody waits. A second request cannot be stored beside the first.
    std::optional<PurchaseRequest> request;
};

} // namespace Quandrel::Games::Vtx
