#include "Presentation/Screens/PowerPackOpening/PowerPackOpeningPresenter.h"

#include "Presentation/Screens/Home/HomeModel.h"
#include "Presentation/Screens/PowerPackOpening/PowerPackOpeningView.h"
#include "Presentation/Screens/SeasonPass/SeasonPassModel.h"
#include "Presentation/Screens/Shop/ShopModel.h"

namespace Quandrel::Games::Vtx::Screens::PowerPackOpening {

void PowerPackOpeningPresenter::NextRequested() {
    DisableTouchInput();
    Try([this] { TransitionTo(BuildDestination()); });
}

ScreenModel PowerPackOpeningPresenter::BuildDestination() const {
    switch (model->ReturnTarget) {
    case PowerPackOpeningReturnTarget::Shop: return BuildModel<Shop::ShopModelBuilder>();
    case PowerPackOpeningReturnTarget::Home: return BuildModel<Home::HomeModelBuilder>();
    default: return BuildModel<SeasonPass::SeasonPassModelBuilder>(SeasonPass::SeasonPassTab::Rewards);
    }
}

} // namespace Quandrel::Games::Vtx::Screens::PowerPackOpening
