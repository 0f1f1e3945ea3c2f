/*
 * Turns touch input off and then closes the view, once the view has no more steps to show.
 */
#include "Presentation/Screens/StarLeaguePrizeReveal/StarLeaguePrizeRevealPresenter.h"

#include "Presentation/Screens/StarLeaguePrizeReveal/StarLeaguePrizeRevealView.h"

namespace Quandrel::Games::Vtx::Screens::StarLeaguePrizeReveal {

void StarLeaguePrizeRevealPresenter::CloseRequested() {
    DisableTouchInput();
    view->Close();
}

} // namespace Quandrel::Games::Vtx::Screens::StarLeaguePrizeReveal
