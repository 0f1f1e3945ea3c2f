/*
 * Takes a tap on the buy button through the store and on to the reward flights. Touch input is off
 * from the tap onwards, and comes back on the two early exits, where the popup stays open.
 */
#include "Presentation/Screens/SpecialPackConversion/SpecialPackConversionPresenter.h"

#include "Application/UseCases/StoreOffers.h"
#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Frame/PointOfSaleAgent.h"
#include "Presentation/Screens/PowerPackOpening/PowerPackOpeningModel.h"
#include "Presentation/Screens/SpecialPackConversion/SpecialOfferView.h"

namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion {

void SpecialPackConversionPresenter::BuyRequested() {
    DisableTouchInput();
    TryAsync(Bind(this, &SpecialPackConversionPresenter::Buy));
}

Task<> SpecialPackConversionPresenter::Buy(Ref<IScope> scope) {
    // The use case has to accept the request before the store is asked for anything.
    if (!Use<UserRequestsSpecialPackPurchase>()->Execute(model->PackId)) {
        MessageBoxes::GeneralError();
        EnableTouchInput();
        co_return;
    }

    const auto summary =
        co_await Resolve<PointOfSaleAgent>()->TryPurchase<UserPurchasesSpecialPackSummary>(scope, model->ProductId);
    // Without a summary there is nothing to show, so the offer becomes usable again.
    if (!summary) {
        EnableTouchInput();
        co_return;
    }

    // Awaited so that the flights are over before the popup closes or gives way.
    co_await view->PurchaseSucceeded(SpecialPackConversionPurchaseSucceededModel::From(*summary), model->RewardTarget);

    if (summary->PowerPack && model->PowerPackOpeningReturnTarget) {
        TransitionToModelFrom<PowerPackOpening::PowerPackOpeningModelBuilder>(*summary->PowerPack,
                                                                              *model->PowerPackOpeningReturnTarget);
    } else {
        view->Close(true);
    }
}

} // namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion
