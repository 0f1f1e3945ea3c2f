/*
 * Plays a shop from price list to delivery. `Start` subscribes to the profile messages and
 * connects, which prices the products if the catalogue setting allows it. A purchase then runs
 * through `Sell`: a delay, the checks, the card, and an event for failure, cancellation or
 * readiness. Purchases completed without a ready profile, or whose delivery threw, wait in
 * `pending` until the next `UserProfileReady`.
 */
#include "Client.Platforms.Desktop/Store/StandInStore.h"

#include "Application/Messages/ProfileMessages.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Games.Core.Engine/Colors/QdColor.h"

#include <cmath>
#include <string>
#include <utility>

namespace Quandrel::Games::Vtx::Desktop {

namespace {

// Rounding matters because a product such as 4.35 * 100.0 falls just below 435 in binary and would
// be cut to 434. For 12.05 the cents are 1205: the text starts as "$12.00", then its last two
// digits become 1205 % 100 / 10 = 0 and 1205 % 10 = 5, giving "$12.05".
Money PriceOf(const InAppProduct& product) {
    // Written from whole cents: the store's connection prices every product in one frame of the start, where formatting
    // each price to two places took a thousand instructions.
    const long long cents = std::llround(product.DollarValue * 100.0);
    std::string text = "$" + std::to_string(cents / 100) + ".00";
    text[text.size() - 2] = static_cast<char>('0' + cents % 100 / 10);
    text.back() = static_cast<char>('0' + cents % 10);
    return {"USD", std::move(text), Decimal::From(cents / 100.0)};
}

} // namespace

StandInStore::StandInStore(Ref<GameSettings> settings, Ref<InAppProductRepo> products, Ref<IMessageBus> messageBus,
                           Ref<CardHost> cards, Ref<StoreListing> listing, Ref<TextProvider> texts)
    : catalogue(WatchedOutcome::Watch(settings, "standin.catalogue")),
      store(WatchedOutcome::Watch(settings, "standin.store")),
      online(WatchedFlag::Watch(settings, "standin.online")),
      products(std::move(products)),
      messageBus(std::move(messageBus)),
      cards(std::move(cards)),
      listing(std::move(listing)),
      texts(std::move(texts)) {}

CardContent StandInStore::CardFor(const InAppProduct& product) const {
    return {.Title = texts->Get("standIns.purchase.title"),
            .Headline = texts->FormatMoney(PriceOf(product), "screens.shop.noPrice"),
            .Caption = listing->NameOf(product),
            .Note = texts->Get("standIns.purchase.note"),
            .Accent = QdColor::FromHex("6CC511")};
}

void StandInStore::Start(const Ref<IScope>& scope) {
    messageBus->SubscribeTo<UserProfileReady>(scope, {this, &StandInStore::OnUserProfileReady});
    // Only the flag falls. Whatever is in `pending` stays for the next profile that is ready.
    messageBus->SubscribeTo<UserProfileReset>(this, [this] { isProfileReady = false; });
    Connect().SurfaceErrors();
}

Task<> StandInStore::Connect() {
    if (co_await SucceedsLater(catalogue->Get())) {
        for (const InAppProduct& product : *products) {
            // The loop's reference is const, so the product is looked up by id to be written to.
            products->TryGet(product.Id)->Initialise(PriceOf(product));
        }
        // Set only after every product has its price; if the catalogue does not succeed, the store
        // stays uninitialised.
        isInitialised = true;
    }
}

bool StandInStore::PreparePurchase(const std::string& productId) {
    const InAppProduct* const product = products->TryGet(productId);
    // The same conditions as in `Sell`, which shows no card for an unknown product or while
    // offline.
    return product != nullptr && online->Get() && cards->Prepare(CardFor(*product));
}

bool StandInStore::PreparePurchaseTexts(const std::string& productId) {
    const InAppProduct* const product = products->TryGet(productId);
    return product != nullptr && online->Get() && cards->ShapeAhead(CardFor(*product));
}

Task<> StandInStore::Sell(std::string productId) {
    using enum PurchaseFailureReason;
    // Read once, so a setting changed during the wait does not alter this purchase. The product
    // and the connection are looked at again after it.
    const StandInOutcome answer = store->Get();
    const InAppProduct* const sold = products->TryGet(productId);
    if (sold != nullptr && online->Get() && answer != StandInOutcome::Silent) {
        // In the frame of the request, so that the one that shows the card finds it made.
        cards->Prepare(CardFor(*sold), true);
    }
    const StandInOutcome outcome = co_await AnswerLater(answer);
    const InAppProduct* const product = products->TryGet(productId);

    if (product == nullptr) {
        purchaseFailed.Invoke({productId, ProductUnavailable, "The stand-in store does not sell it."});
    } else if (!online->Get()) {
        // The order of these branches decides what the player sees: an unknown product or a lost
        // connection fails without showing the card, while a decline is reported only after the
        // card has been shown and accepted.
        purchaseFailed.Invoke({productId, Offline, "The stand-in device is offline."});
    } else if (!co_await cards->Show(CardFor(*product), outcome == StandInOutcome::Cancel)) {
        purchaseCancelled.Invoke(productId);
    } else if (outcome == StandInOutcome::Fail) {
        // The profile flag is read after the card closes, so a profile reset while it was open
        // sends the purchase to `pending`.
        purchaseFailed.Invoke({productId, PaymentDeclined, "The stand-in store is set to decline."});
    } else if (isProfileReady) {
        Deliver(productId);
    } else {
        pending.push_back(productId);
    }
}

void StandInStore::OnUserProfileReady() {
    isProfileReady = true;
    // The queue is emptied before the loop because `Deliver` appends to it on failure. Walking
    // `pending` itself would invalidate the iterators, and a purchase that keeps failing would
    // never let the loop end.
    for (const std::string& productId : std::exchange(pending, {})) {
        Deliver(productId);
    }
}

void StandInStore::Deliver(const std::string& productId) {
    try {
        purchaseReady.Invoke(productId);
    } catch (...) {
        // Not granted, so not finished: the purchase is offered again the next time a profile is ready, as a store
        // restores what it was never told had been granted.
        QdLog::Warning("The stand-in store keeps a purchase that was not granted.",
                       {Arg::String("product_id", productId), Arg::Exception(std::current_exception())});
        pending.push_back(productId);
    }
}

} // namespace Quandrel::Games::Vtx::Desktop
