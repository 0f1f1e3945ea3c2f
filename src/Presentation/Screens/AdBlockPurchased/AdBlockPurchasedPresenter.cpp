/*
 * Answers the button of the purchase celebration: touch input goes off first, then a newly built
 * home model replaces all the screens.
 */
#include "Presentation/Screens/AdBlockPurchased/AdBlockPurchasedPresenter.h"

#include "Presentation/Screens/AdBlockPurchased/AdBlockPurchasedView.h"
#include "Presentation/Screens/Home/HomeModel.h"

namespace Quandrel::Games::Vtx::Screens::AdBlockPurchased {

void AdBlockPurchasedPresenter::NextRequested() {
    DisableTouchInput();
    Try([this] { ReplaceAllScreensWithModelFrom<Home::HomeModelBuilder>(); });
}

} // namespace Quandrel::Games::Vtx::Screens::AdBlockPurchased
