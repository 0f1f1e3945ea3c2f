#include "Presentation/Screens/AdBlockConversion/AdBlockConversionPresenter.h"

#include "Application/UseCases/StoreOffers.h"
#include "Presentation/Frame/PointOfSaleAgent.h"
#include "Presentation/Screens/AdBlockConversion/AdBlockConversionView.h"
#include "Presentation/Screens/AdBlockPurchased/AdBlockPurchasedModel.h"

namespace Quandrel::Games::Vtx::Screens::AdBlockConversion {

void AdBlockConversionPresenter::MakePurchase(const std::string& productId) {
    DisableTouchInput();
    TryAsync(Bind(this, &AdBlockConversionPresenter::Buy, productId));
}

Task<> AdBlockConversionPresenter::Buy(std::string productId, Ref<IScope> scope) {
    if (!Use<UserRequestsAdBlockPurchase>()->Execute()) {
        view->PurchaseNotAllowed();
        EnableTouchInput();
        co_return;
    }

    const auto summary = co_await Resolve<PointOfSaleAgent>()->TryPurchase<UserPurchasesAdBlockSummary>(scope, productId);
    if (summary) {
        TransitionTo(BuildModel<AdBlockPurchased::AdBlockPurchasedModelBuilder>(summary->Kind));
    } else {
        EnableTouchInput();
    }
}

} // namespace Quandrel::Games::Vtx::Screens::AdBlockConversion
