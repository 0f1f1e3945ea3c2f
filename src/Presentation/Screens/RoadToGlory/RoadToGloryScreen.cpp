#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/RoadToGlory/RoadToGloryPresenter.h"
#include "Presentation/Screens/RoadToGlory/RoadToGloryView.h"

namespace Quandrel::Games::Vtx::Screens::RoadToGlory {

/// The ladder of all levels. It takes touches once it has scrolled to the player's.
class RoadToGloryScreen final : public ScreenOf<RoadToGloryView> {
    Task<> OnOpen(bool /*animate*/) override {
        view->SetVisible(true);
        co_await view->Open();
        view->SetInteractive(true);
    }
};

const ScreenRegistration<RoadToGloryScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::RoadToGlory
