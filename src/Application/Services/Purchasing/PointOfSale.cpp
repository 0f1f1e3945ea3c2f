/*
 * Runs one purchase at a time from the buyer's call to the store's answer. StartPurchase records
 * the request and hands out its task, then one of three store events settles it through
 * EndRequest. A ready product is granted first, and its summary becomes the task's result. Answers
 * that match no waiting request are logged, and a delivered product is granted even then.
 */
#include "Application/Services/Purchasing/PointOfSale.h"

#include "Application/Services/IUserBehaviourSink.h"
#include "Domain.Static/Models/InAppProduct.h"
#include "Domain.Static/Repos/InAppProductRepo.h"
#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/Errors/Exceptions.h"

#include <fmt/format.h>

#include <utility>

namespace Quandrel::Games::Vtx {

PointOfSale::PointOfSale(Ref<InAppProductRepo> productStore, Ref<IPurchaseHandler> purchaseHandler,
                         Ref<IStoreAdapter> storeAdapter, Ref<IUserBehaviourSink> userBehaviourSink)
    : productStore(std::move(productStore)),
      purchaseHandler(std::move(purchaseHandler)),
      storeAdapter(std::move(storeAdapter)),
      userBehaviourSink(std::move(userBehaviourSink)) {
    this->storeAdapter->PurchaseCancelled().Add(this, {this, &PointOfSale::OnPurchaseCancelled});
    this->storeAdapter->PurchaseFailed().Add(this, {this, &PointOfSale::OnPurchaseFailed});
    this->storeAdapter->PurchaseReady().Add(this, {this, &PointOfSale::OnPurchaseReady});
    Join([this] { request.reset(); });
}

bool PointOfSale::PreparePurchase(const std::string& productId) {
    // The adapter is not asked before it is initialised, so false can also mean that the store is
    // not ready yet.
    return storeAdapter->IsInitialised() && storeAdapter->PreparePurchase(productId);
}

bool PointOfSale::PreparePurchaseTexts(const std::string& productId) {
    return storeAdapter->IsInitialised() && storeAdapter->PreparePurchaseTexts(productId);
}

Task<StorePurchaseSummary> PointOfSale::StartPurchase(const std::string& productId) {
    if (!storeAdapter->IsInitialised()) {
        throw QdInvalidOperationException("Point of Sale not ready to receive purchase requests.");
    }
    if (request) {
        throw QdInvalidOperationException(fmt::format("Purchase request already in progress for: {}.", request->ProductId));
    }

    // The task is taken before the store is called, because an answer given during that call would
    // already clear the request.
    const auto purchase = request.emplace(productId, Outcome()).Result.Task();
    try {
        storeAdapter->InitiatePurchase(productId);
    } catch (...) {
        // No answer will come, and a request left waiting would block every later purchase.
        Fail(productId, std::current_exception());
    }
    return purchase;
}

void PointOfSale::OnPurchaseCancelled(const std::string& productId) {
    userBehaviourSink->PurchaseCancelled();
    if (!IsWaitingFor(productId)) {
        logger->Debug("OnPurchaseCancelled called when purchaseRequest not set.");
    }
    // A cancellation for another product passes through here without effect, as EndRequest checks
    // the id again.
    EndRequest(productId, [](const Outcome& outcome) { outcome.SetCanceled(); });
}

void PointOfSale::OnPurchaseFailed(const QdPurchaseFailedException& failure) {
    if (!IsWaitingFor(failure.ProductId)) {
        logger->Debug("OnPurchaseFailed called when purchaseRequest not set.",
                      {Arg::String("message", failure.StoreMessage), Arg::String("product_id", failure.ProductId),
                       Arg::Enum("reason", failure.Reason)});
    }
    Fail(failure.ProductId, std::make_exception_ptr(failure));
}

void PointOfSale::OnPurchaseReady(const std::string& productId) {
    if (!IsWaitingFor(productId)) {
        logger->Info("OnPurchaseReadyToProcess called outside of user-originated purchase request.",
                     {Arg::String("product_id", productId)});
    }

    try {
        // Grant runs while the lambda is being built, before EndRequest is entered. If it throws,
        // the request is therefore still in place for Fail to settle.
        EndRequest(productId, [summary = Grant(productId)](const Outcome& outcome) { outcome.SetResult(summary); });
    } catch (...) {
        Fail(productId, std::current_exception());
        throw; // The store must learn that the product has not been granted.
    }
}

StorePurchaseSummary PointOfSale::Grant(const std::string& productId) {
    const InAppProduct* product = productStore->TryGet(productId);
    if (!product) {
        logger->Error("Unable to handle purchase. Unrecognised product ID returned from the store.",
                      {Arg::String("product_id", productId), Arg::String("store_name", storeAdapter->StoreName())});
        // Reaches the catch in OnPurchaseReady, which fails the waiting task and throws on to the
        // store.
        throw QdInvalidOperationException("Unrecognised product ID: " + productId);
    }
    return purchaseHandler->Handle(*product);
}

// The buyer's task gets the cause wrapped in an AggregateException, not the bare exception.
void PointOfSale::Fail(const std::string& productId, const std::exception_ptr& cause) {
    EndRequest(productId, [cause](const Outcome& outcome) { outcome.SetException(AggregateException({cause})); });
}

void PointOfSale::EndRequest(const std::string& productId, const std::function<void(const Outcome&)>& settle) {
    // The id must match: an answer for product A while B is waiting leaves B's request untouched.
    // The exchange empties the request before the outcome is posted, so a new purchase can start
    // by the time the buyer goes on. The lambda holds its own copy of the outcome and no longer
    // needs the request.
    if (IsWaitingFor(productId)) {
        // The buyer goes on in the next pass, once the store has finished with its answer.
        MainThread::Post([settle, outcome = std::exchange(request, std::nullopt)->Result] { settle(outcome); });
    }
}

} // namespace Quandrel::Games::Vtx
