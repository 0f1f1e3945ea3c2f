/*
 * Handles the tap on the buy button by running the purchase and then either moving on to the
 * opening or reporting a lack of funds.
 */
#include "Presentation/Screens/PowerPackPurchaseInfo/PowerPackPurchaseInfoPresenter.h"

#include "Application/UseCases/PackPurchases.h"
#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Screens/PowerPackOpening/PowerPackOpeningModel.h"
#include "Presentation/Screens/PowerPackPurchaseInfo/PowerPackPurchaseInfoView.h"

namespace Quandrel::Games::Vtx::Screens::PowerPackPurchaseInfo {

void PowerPackPurchaseInfoPresenter::BuyRequested() {
    // Input goes off before the purchase, so that a second tap cannot start another; the message
    // box is handed the call that restores it.
    DisableTouchInput();

    Try([this] {
        const auto pack = Use<UserPurchasesPowerPack>()->Execute(model->PowerPackType);
        if (!pack) {
            return MessageBoxes::InsufficientFunds_PowerPackPurchase({this, &PowerPackPurchaseInfoPresenter::EnableTouchInput});
        }
        TransitionToModelFrom<PowerPackOpening::PowerPackOpeningModelBuilder>(
            *pack, PowerPackOpening::PowerPackOpeningReturnTarget::Shop);
    });
}

} // namespace Quandrel::Games::Vtx::Screens::PowerPackPurchaseInfo
