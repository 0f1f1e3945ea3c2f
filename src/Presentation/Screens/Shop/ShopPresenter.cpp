/*
 * Turns the player's taps into purchases, popups and navigation. A request switches touch input
 * off first, and the path it takes switches it on again: when an animation ends, a message box or
 * popup closes, or a store purchase comes back empty. Coin and credit packs are bought on the
 * spot, gem packs through the point of sale in a coroutine, and power packs and offers in popups.
 * Between requests, the texts of the power pack popups are prepared one by one.
 */
#include "Presentation/Screens/Shop/ShopPresenter.h"

#include "Application/Services/IUserBehaviourSink.h"
#include "Application/UseCases/PackPurchases.h"
#include "Application/UseCases/Summaries/StorePurchaseSummaries.h"
#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Frame/PointOfSaleAgent.h"
#include "Presentation/Models/Amounts.h"
#include "Presentation/Screens/Home/HomeModel.h"
#include "Presentation/Screens/PowerPackPurchaseInfo/PowerPackPurchaseInfoModel.h"
#include "Presentation/Screens/PowerPackPurchaseInfo/PowerPackPurchaseInfoTexts.h"
#include "Presentation/Screens/Shop/ShopView.h"
#include "Presentation/Screens/SpecialPackConversion/SpecialPackConversionModel.h"
#include "Presentation/Screens/SpecialPackConversion_Old/SpecialPackConversionModel_Old.h"
#include "Quandrel.Core/Values/Overloaded.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Quandrel::Games::Vtx::Screens::Shop {

using SpecialPackConversion::SpecialPackConversionRewardTarget;

// Touch input is not switched on again here, since the shop itself is being replaced.
void ShopPresenter::BackRequested() {
    DisableTouchInput();
    Try([this] { ReplaceAllScreensWithModelFrom<Home::HomeModelBuilder>(); });
}

void ShopPresenter::PurchaseCoinPackRequested(const CoinPackModel& pack, const Ref<ICurrencySource>& source) {
    DisableTouchInput();

    // The purchase is complete before anything moves on screen; the view then animates towards
    // balances that already hold. An empty result means too few funds, and closing the message box
    // gives touch input back. The lambda captures by reference, so it has to run before this
    // method returns.
    Try([&] {
        const auto bought = Use<UserPurchasesCoinPack>()->Execute(pack.Type);
        if (!bought) {
            return MessageBoxes::InsufficientFunds_CoinPackPurchase({this, &ShopPresenter::EnableTouchInput});
        }
        EnableTouchInputAfter(
            view->CoinPackPurchased(pack.Type, source, AmountsOf(bought->SoftCcyBalance), AmountsOf(bought->HardCcyBalance)));
    });
}

void ShopPresenter::PurchaseCreditPackRequested(const CreditPackModel& pack, const Ref<ICurrencySource>& source) {
    DisableTouchInput();

    Try([&] {
        const auto bought = Use<UserPurchasesCreditPack>()->Execute(pack.Type);
        if (!bought) {
            return MessageBoxes::InsufficientFunds_CreditPackPurchase({this, &ShopPresenter::EnableTouchInput});
        }
        EnableTouchInputAfter(
            view->CreditPackPurchased(pack.Type, source, AmountsOf(bought->FirmCcyBalance), AmountsOf(bought->HardCcyBalance)));
    });
}

void ShopPresenter::PurchaseGemPackRequested(const GemPackModel& pack, const Ref<ICurrencySource>& source) {
    DisableTouchInput();
    TryAsync(Bind(this, &ShopPresenter::PurchaseGemPack, pack, source));
}

// Takes its arguments by value because the coroutine outlives the call that starts it, and
// references to the caller's pack or source could dangle after the first `co_await`.
Task<> ShopPresenter::PurchaseGemPack(GemPackModel pack, Ref<ICurrencySource> source, Ref<IScope> scope) {
    if (const auto bought =
            co_await Resolve<PointOfSaleAgent>()->TryPurchase<UserPurchasesGemPackSummary>(scope, pack.ProductId)) {
        // Awaited, so that touch input returns after the gems have landed. Without a purchase
        // there is nothing to animate and it returns at once.
        co_await view->GemPackPurchased(pack.Type, source, AmountsOf(bought->HardCcyBalance));
    }
    EnableTouchInput();
}

void ShopPresenter::PurchasePowerPackRequested(PowerPackType type) {
    DisableTouchInput();
    TryOpenPopup(ModelFrom<PowerPackPurchaseInfo::PowerPackPurchaseInfoModelBuilder>(type),
                 {.OnClose = [this] { EnableTouchInput(); }});
}

// Each call that returns true shapes one text. Both counters start at 0 and the list is empty, so
// the first call loads the first pack. If each pack had 4 texts and there were 2 shared ones, the
// calls would shape 6, 4 and 4 texts, and the 15th would return false. Locked power packs give
// false on the first call.
bool ShopPresenter::ReadyPowerPackInfo() {
    using PowerPackPurchaseInfo::PowerPackPurchaseInfoTexts;
    const auto& packs = model->PowerPacks.PowerPacks;
    if (packTextsShaped == packTexts.size()) {
        if (model->PowerPacks.IsLocked || packsReadied == packs.size()) {
            return false;
        }
        const PowerPackType type = packs[packsReadied].Type;
        packTexts =
            PowerPackPurchaseInfoTexts::OfPack(BuildModel<PowerPackPurchaseInfo::PowerPackPurchaseInfoModelBuilder>(type));
        // The shared texts are the same for each pack, so they join the first one's list and are
        // shaped once.
        if (packsReadied++ == 0) {
            std::ranges::move(PowerPackPurchaseInfoTexts::Shared(), std::back_inserter(packTexts));
        }
        packTextsShaped = 0;
    }
    // Reads index 0 right after a new list is loaded, so `OfPack` has to give at least one text.
    Label::PrepareText(packTexts[packTextsShaped++]);
    return true;
}

void ShopPresenter::ViewOfferRequested(const OfferModel& offer) {
    std::visit(Overloaded{[this](const GlobalOfferModel& global) { ViewGlobalOfferRequested(global.PackId); },
                          [this](const SimpleOfferModel& simple) { ViewSpecialPackOfferRequested(simple.PackId); }},
               offer);
}

// The removal passed on takes out offers of the global kind without looking at `packId`. It holds
// on to the model, as it runs later, when the popup closes.
void ShopPresenter::ViewGlobalOfferRequested(SpecialPackType packId) {
    OpenOffer(packId,
              ModelFrom<SpecialPackConversion_Old::SpecialPackConversionModelBuilder_Old>(
                  packId, SpecialPackConversionRewardTarget::Of(view)),
              [shop = model] { shop->RemoveGlobalOffer(); });
}

void ShopPresenter::ViewSpecialPackOfferRequested(SpecialPackType packId) {
    OpenOffer(packId,
              ModelFrom<SpecialPackConversion::SpecialPackConversionModelBuilder>(
                  packId, SpecialPackConversionRewardTarget::Of(view), PowerPackOpening::PowerPackOpeningReturnTarget::Shop),
              [shop = model, packId] { shop->RemoveOffer(packId); });
}

void ShopPresenter::OpenOffer(SpecialPackType packId, ModelFactory createModel, Action removeOffer) {
    DisableTouchInput();
    Resolve<IUserBehaviourSink>()->SpecialPackConversion_OpenedVoluntarily(packId);

    // Just a result of true counts as a purchase; a popup closed in another way leaves the offers
    // alone but still gives touch input back.
    TryOpenPopup(std::move(createModel), {.OnClose = [this, removeOffer](const PopupResult& result) {
                     OnOfferClosed(result.As<bool>() == true, removeOffer);
                 }});
}

// Touch input waits for the carousel, so that a second tap cannot reach the card of an offer that is gone.
IPromise<> ShopPresenter::OnOfferClosed(bool wasBought, Action removeOffer) {
    // The shop may be gone by the time the popup closes. The offer has to leave the model first,
    // because `RebuildOffers` reads what is left there to choose between redrawing the section and
    // removing it.
    if (wasBought && !view->IsDisposed()) {
        removeOffer();
        view->OfferPurchased();
        co_await view->RebuildOffers();
    }
    EnableTouchInput();
}

IPromise<> ShopPresenter::EnableTouchInputAfter(IPromise<> animation) {
    co_await animation;
    EnableTouchInput();
}

} // namespace Quandrel::Games::Vtx::Screens::Shop
