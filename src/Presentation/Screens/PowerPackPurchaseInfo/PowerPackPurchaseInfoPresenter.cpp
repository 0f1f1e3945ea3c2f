#include "Presentation/Screens/PowerPackPurchaseInfo/PowerPackPurchaseInfoPresenter.h"

#include "Application/UseCases/PackPurchases.h"
#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Screens/PowerPackOpening/PowerPackOpeningModel.h"
#include "Presentation/Screens/PowerPackPurchaseInfo/PowerPackPurchaseInfoView.h"

namespace Quandrel::Games::Vtx::Screens::PowerPackPurchaseInfo {

void PowerPackPurchaseInfoPresenter::BuyRequested() {
    DisableTouchInput();

    const auto purchase = [this] {
        const auto pack = Use<UserPurchasesPowerPack>()->Execute(model->PowerPackType);
        TransitionToModelFrom<PowerPackOpening::PowerPackOpeningModelBuilder>(
            pack, PowerPackOpening::PowerPackOpeningReturnTarget::Shop);
    };
    const auto refuse = [this] {
        MessageBoxes::InsufficientFunds_PowerPackPurchase({this, &PowerPackPurchaseInfoPresenter::EnableTouchInput});
    };
    Try(purchase, {.OnInsufficientFunds = refuse});
}

} // namespace Quandrel::Games::Vtx::Screens::PowerPackPurchaseInfo
