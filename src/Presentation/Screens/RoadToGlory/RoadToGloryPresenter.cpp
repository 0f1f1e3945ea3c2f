/*
 * Leads back home: touch input goes off first, then the home screen replaces all the open ones.
 */
#include "Presentation/Screens/RoadToGlory/RoadToGloryPresenter.h"

#include "Presentation/Screens/Home/HomeModel.h"

namespace Quandrel::Games::Vtx::Screens::RoadToGlory {

void RoadToGloryPresenter::BackRequested() {
    DisableTouchInput();
    Try([this] { ReplaceAllScreensWithModelFrom<Home::HomeModelBuilder>(); });
}

} // namespace Quandrel::Games::Vtx::Screens::RoadToGlory
