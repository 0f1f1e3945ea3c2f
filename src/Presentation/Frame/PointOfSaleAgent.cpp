/*
 * Frames a purchase: Begin vetoes app restarts and shows the contacting-store box, and Conclude
 * waits for the purchase, closes that box and reports a failure. The ProgressToken from Begin must
 * be handed to Conclude, which completes the box.
 */
#include "Presentation/Frame/PointOfSaleAgent.h"

#include "Application/Messages/LifecycleMessages.h"
#include "Application/Services/Purchasing/IStoreAdapter.h"
#include "Presentation/Frame/MessageBoxes.h"

#include <string>

namespace Quandrel::Games::Vtx {

namespace {

constexpr int MinimumShownMs = 1000;

// Follows the first inner exception of nested aggregates: an aggregate around a purchase failure
// with reason Offline gives Offline, and an empty one gives Unknown.
PurchaseFailureReason ReasonOf(const std::exception_ptr& failure) {
    if (const auto* purchaseFailed = ExceptionAs<QdPurchaseFailedException>(failure)) {
        return purchaseFailed->Reason;
    }
    const auto* aggregate = ExceptionAs<AggregateException>(failure);
    return aggregate && !aggregate->InnerExceptions().empty() ? ReasonOf(aggregate->InnerExceptions().front())
                                                              : PurchaseFailureReason::Unknown;
}

Task<> ShowFailure(PurchaseFailureReason reason) {
    const TaskCompletionSource<> acknowledged;
    const Action onAcknowledge = [acknowledged] { acknowledged.SetResult(); };

    switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: MessageBoxes::PointOfSale_PurchasingDisabled(onAcknowledge); break;
    case PurchaseFailureReason::Offline: MessageBoxes::PointOfSale_Offline(onAcknowledge); break;
    default: MessageBoxes::PointOfSale_PurchaseFailed(onAcknowledge); break;
    }
    return acknowledged.Task();
}

} // namespace

Task<PointOfSaleAgent::ProgressToken> PointOfSaleAgent::Begin(Ref<IScope> scope, std::string productId) {
    // The veto is subscribed before the box is awaited, so it already holds while the box is being
    // built.
    messageBus->SubscribeTo<AppRestartRequested>(
        scope, [](const AppRestartRequested& request) { request.Veto("PointOfSaleAgent", "Purchase in progress."); });

    // The store's texts are shaped as the box is built, and the store shows them soon after it.
    const CompleteToken box =
        co_await MessageBoxes::PointOfSale_ContactingStore(MessageBox::Icon::Stopwatch, [pointOfSale = pointOfSale, productId] {
            return pointOfSale->PreparePurchaseTexts(productId);
        });
    // The minimum counts from here, once the box exists: a purchase done 300 ms later keeps it up
    // about 700 ms more, and one of 3 s adds no wait.
    co_return ProgressToken{box, Task<>::Delay(QdTime::Ms(MinimumShownMs))};
}

// A failure is shown, not rethrown, so the returned task does not tell the caller of it.
Task<> PointOfSaleAgent::Conclude(Task<> purchase, ProgressToken progress) {
    co_await Task<>::WhenAny({purchase}); // however it ends
    co_await progress.MinimumShown;
    progress.Box.Complete();

    if (purchase.IsFaulted()) {
        co_await ShowFailure(ReasonOf(purchase.InnerException()));
    }
}

} // namespace Quandrel::Games::Vtx
