#pragma once

#include "Application/Services/Purchasing/IStoreAdapter.h"
#include "Application/Services/RunningService.h"
#include "Client.Platforms.Desktop/Answers.h"
#include "Client.Platforms.Desktop/Card/CardHost.h"
#include "Client.Platforms.Desktop/Store/StoreListing.h"
#include "Client.Platforms.Desktop/WatchedOutcome.h"
#include "Domain.Static/Repos/InAppProductRepo.h"
#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

#include <string>
#include <vector>

namespace Quandrel::Games::Vtx::Desktop {

/// A store that takes no money. It delivers a purchase only while there is a profile to receive it, and finishes it only
/// once it has been granted.
class StandInStore final : public QdBase, public IStoreAdapter, public IPurchasingService {
public:
    StandInStore(Ref<GameSettings> settings, Ref<InAppProductRepo> products, Ref<IMessageBus> messageBus, Ref<CardHost> cards,
                 Ref<StoreListing> listing, Ref<TextProvider> texts);

    /// Connects, which gives the products their prices.
    void Start(const Ref<IScope>& scope) override;

    bool IsInitialised() const override { return isInitialised; }
    std::string StoreName() const override { return "StandIn"; }
    void InitiatePurchase(const std::string& productId) override { Sell(productId).SurfaceErrors(); }
    /// The card of a purchase that would show one.
    bool PreparePurchase(const std::string& productId) override;
    bool PreparePurchaseTexts(const std::string& productId) override;

    IEvent<std::string>& PurchaseCancelled() override { return purchaseCancelled; }
    IEvent<QdPurchaseFailedException>& PurchaseFailed() override { return purchaseFailed; }
    IEvent<std::string>& PurchaseReady() override { return purchaseReady; }

private:
    Task<> Connect();
    Task<> Sell(std::string productId);
    void OnUserProfileReady();
    void Deliver(const std::string& productId);
    CardContent CardFor(const InAppProduct& product) const;

    Ref<WatchedOutcome> catalogue;
    Ref<WatchedOutcome> store;
    Ref<WatchedFlag> online;
    Ref<InAppProductRepo> products;
    Ref<IMessageBus> messageBus;
    Ref<CardHost> cards;
    Ref<StoreListing> listing;
    Ref<TextProvider> texts;

    bool isInitialised = false;
    bool isProfileReady = false;
    /// Paid for and not yet granted.
    std::vector<std::string> pending;

    Event<std::string> purchaseCancelled{this};
    Event<QdPurchaseFailedException> purchaseFailed{this};
    Event<std::string> purchaseReady{this};
};

} // namespace Quandrel::Games::Vtx::Desktop
