/*
 * Leaves the opened pack for the screen that the model names. The view calls in when its summary
 * completes; touches are switched off first, and the transition then runs inside Try.
 */
#include "Presentation/Screens/PowerPackOpening/PowerPackOpeningPresenter.h"

#include "Presentation/Screens/Home/HomeModel.h"
#include "Presentation/Screens/PowerPackOpening/PowerPackOpeningView.h"
#include "Presentation/Screens/SeasonPass/SeasonPassModel.h"
#include "Presentation/Screens/Shop/ShopModel.h"

namespace Quandrel::Games::Vtx::Screens::PowerPackOpening {

void PowerPackOpeningPresenter::NextRequested() {
    DisableTouchInput();
    Try([this] { TransitionToDestination(); });
}

void PowerPackOpeningPresenter::TransitionToDestination() {
    switch (model->ReturnTarget) {
    case PowerPackOpeningReturnTarget::Shop: TransitionToModelFrom<Shop::ShopModelBuilder>(); break;
    case PowerPackOpeningReturnTarget::Home: TransitionToModelFrom<Home::HomeModelBuilder>(); break;
    // SeasonPass lands here, the one branch that also hands its builder a tab.
    default: TransitionToModelFrom<SeasonPass::SeasonPassModelBuilder>(SeasonPass::SeasonPassTab::Rewards);
    }
}

} // namespace Quandrel::Games::Vtx::Screens::PowerPackOpening
