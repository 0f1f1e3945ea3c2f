#include "Presentation/Screens/PowerPackOpening/PowerPackOpeningPresenter.h"

#include "Presentation/Screens/Home/HomeModel.h"
#include "Presentation/Screens/PowerPackOpening/PowerPackOpeningView.h"
#include "Presentation/Screens/Shop/ShopModel.h"

namespace Quandrel::Games::Vtx::Screens::PowerPackOpening {

void PowerPackOpeningPresenter::NextRequested() {
    DisableTouchInput();
    Try([this] { TransitionTo(BuildDestination()); });
}

ScreenModel PowerPackOpeningPresenter::BuildDestination() const {
    switch (model->ReturnTarget) {
    case PowerPackOpeningReturnTarget::Shop: return BuildModel<Shop::ShopModelBuilder>();
    default: return BuildModel<Home::HomeModelBuilder>();
    }
}

} // namespace Quandrel::Games::Vtx::Screens::PowerPackOpening
