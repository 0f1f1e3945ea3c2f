#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/SeasonAnnouncement/SeasonAnnouncementPresenter.h"
#include "Presentation/Screens/SeasonAnnouncement/SeasonAnnouncementView.h"

namespace Quandrel::Games::Vtx::Screens::SeasonAnnouncement {

namespace {

/// Greets the player at the start of a season, from edge to edge of the display.
class SeasonAnnouncementScreen final : public ScreenOf<SeasonAnnouncementView> {
    Ref<SeasonAnnouncementView> CreateView(View::CreateArgs args) override {
        args.Control.Layout = EdgeToEdge();
        return ScreenOf::CreateView(args);
    }
};

const ScreenRegistration<SeasonAnnouncementScreen> Registration;

} // namespace

} // namespace Quandrel::Games::Vtx::Screens::SeasonAnnouncement
