#pragma once

#include "Application/Exceptions.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Text/Enum.h"
#include "Quandrel.Games.Core/Events/Event.h"

#include <boost/describe/enum.hpp>
#include <fmt/format.h>

#include <string>
#include <utility>

namespace Quandrel::Games::Vtx {

BOOST_DEFINE_ENUM_CLASS(PurchaseFailureReason, Unknown, DuplicateTransaction, ExistingPurchasePending, Offline, PaymentDeclined,
                        ProductUnavailable, PurchasingUnavailable)

/// The store did not complete a purchase.
class QdPurchaseFailedException : public QdApplicationException {
public:
    QdPurchaseFailedException(std::string productId, PurchaseFailureReason reason, std::string storeMessage)
        : QdApplicationException(fmt::format("Purchased failed for '{}'. Reason:'{}'. Store message:'{}'.", productId,
                                             EnumName(reason), storeMessage)),
          ProductId(std::move(productId)),
          Reason(reason),
          StoreMessage(std::move(storeMessage)) {}

    std::string ProductId;
    PurchaseFailureReason Reason;
    std::string StoreMessage;
};

/// The platform's store. It answers a purchase with one of its three events.
class IStoreAdapter : public virtual Object {
public:
    virtual bool IsInitialised() const = 0;
    virtual std::string StoreName() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    /// Readies the next part of what the store shows for a purchase of the product, for a quiet frame before the purchase
    /// is asked for. False once none is left, and always for a store that shows nothing of its own.
    virtual bool PreparePurchase(const std::string& productId) = 0;
    /// Readies the next of the texts that the store shows for a purchase of the product without making anything, for frames
    /// that have other work just before the purchase is asked for. False once none is left, and always for a store that
    /// shows nothing of its own.
    virtual bool PreparePurchaseTexts(const std::string& productId) = 0;

    /// With the product id.
    virtual IEvent<std::string>& PurchaseCancelled() = 0;
    virtual IEvent<QdPurchaseFailedException>& PurchaseFailed() = 0;
    /// With the id of a product that has been paid for and must now be granted.
    virtual IEvent<std::string>& PurchaseReady() = 0;
};

} // namespace Quandrel::Games::Vtx
