/*
 * Takes a buy tap through two steps, a use case that may refuse it and then the awaited store
 * purchase. Success moves on to the confirmation screen; a refusal or a purchase without a summary
 * unlocks input for another try.
 */
#include "Presentation/Screens/VipConversion/VipConversionPresenter.h"

#include "Application/UseCases/StoreOffers.h"
#include "Presentation/Frame/PointOfSaleAgent.h"
#include "Presentation/Screens/VipConversion/VipConversionView.h"
#include "Presentation/Screens/VipPurchaseConfirmation/VipPurchaseConfirmationModel.h"

namespace Quandrel::Games::Vtx::Screens::VipConversion {

void VipConversionPresenter::BuyRequested() {
    DisableTouchInput();
    TryAsync(Bind(this, &VipConversionPresenter::Buy));
}

bool VipConversionPresenter::ReadyPurchase() {
    return Resolve<PointOfSaleAgent>()->Prepare(model->ProductId);
}

void VipConversionPresenter::SkipRequested() {
    DisableTouchInput();
    view->Close(false);
}

Task<> VipConversionPresenter::Buy(Ref<IScope> scope) {
    // A refusal ends here, before TryPurchase is reached, and the view is told so that it can
    // respond.
    if (!Use<UserRequestsSeasonVipPurchase>()->Execute(model->ProductId)) {
        view->PurchaseNotAllowed();
        EnableTouchInput();
        co_return;
    }

    const auto summary =
        co_await Resolve<PointOfSaleAgent>()->TryPurchase<UserPurchasesSeasonVipSummary>(scope, model->ProductId);
    if (summary) {
        // Input is left locked on this path, since the confirmation takes over from the popup.
        TransitionTo(BuildModel<VipPurchaseConfirmation::VipPurchaseConfirmationModelBuilder>(*summary));
    } else {
        EnableTouchInput();
    }
}

} // namespace Quandrel::Games::Vtx::Screens::VipConversion
