#include "Presentation/Screens/AdBlockConversion/AdBlockConversionPresenter.h"

#include "Application/UseCases/StoreOffers.h"
#include "Presentation/Frame/PointOfSaleAgent.h"
#include "Presentation/Screens/AdBlockConversion/AdBlockConversionView.h"
#include "Presentation/Screens/AdBlockPurchased/AdBlockPurchasedModel.h"

namespace Quandrel::Games::Vtx::Screens::AdBlockConversion {

bool AdBlockConversionPresenter::ReadyPurchases() {
    // Once one is asked for, the frames that build the wait box shape what is left of it, and nothing else.
    if (purchaseAsked) {
        return false;
    }
    const auto agent = Resolve<PointOfSaleAgent>();
    // One after the other: the store remembers what it shaped last of each text, which differ between the two.
    if (!weeklyReadied && agent->PrepareTexts(model->Weekly.ProductId)) {
        return true;
    }
    weeklyReadied = true;
    return agent->PrepareTexts(model->Infinity.ProductId);
}

void AdBlockConversionPresenter::MakePurchase(const std::string& productId) {
    purchaseAsked = true;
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
