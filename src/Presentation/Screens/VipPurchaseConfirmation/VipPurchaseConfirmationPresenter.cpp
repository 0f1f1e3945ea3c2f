#include "Presentation/Screens/VipPurchaseConfirmation/VipPurchaseConfirmationPresenter.h"

#include "Presentation/Screens/SeasonPass/SeasonPassModel.h"
#include "Presentation/Screens/VipPurchaseConfirmation/VipPurchaseConfirmationView.h"

namespace Quandrel::Games::Vtx::Screens::VipPurchaseConfirmation {

void VipPurchaseConfirmationPresenter::CollectRequested() {
    DisableTouchInput();
    Try([this] {
        const auto builder = Construct<SeasonPass::SeasonPassModelBuilder>();
        TransitionTo(builder->AnimateForVipPurchase().Build(SeasonPass::SeasonPassTab::Rewards));
    });
}

} // namespace Quandrel::Games::Vtx::Screens::VipPurchaseConfirmation
