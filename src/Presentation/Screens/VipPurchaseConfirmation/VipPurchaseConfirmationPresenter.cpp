/*
 * Takes the player from the confirmation to the season pass, opened on its rewards tab with the
 * animation for a VIP purchase.
 */
#include "Presentation/Screens/VipPurchaseConfirmation/VipPurchaseConfirmationPresenter.h"

#include "Presentation/Screens/SeasonPass/SeasonPassModel.h"
#include "Presentation/Screens/VipPurchaseConfirmation/VipPurchaseConfirmationView.h"

namespace Quandrel::Games::Vtx::Screens::VipPurchaseConfirmation {

void VipPurchaseConfirmationPresenter::CollectRequested() {
    // Input goes off first, so that a second tap cannot ask for the transition again.
    DisableTouchInput();
    Try([this] { TransitionTo<SeasonPass::SeasonPassModel>(Bind(this, &VipPurchaseConfirmationPresenter::SeasonPassModel)); });
}

SeasonPass::SeasonPassModel VipPurchaseConfirmationPresenter::SeasonPassModel() const {
    return Construct<SeasonPass::SeasonPassModelBuilder>()->AnimateForVipPurchase().Build(SeasonPass::SeasonPassTab::Rewards);
}

} // namespace Quandrel::Games::Vtx::Screens::VipPurchaseConfirmation
