#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/SeasonPass/SeasonPassPresenter.h"
#include "Presentation/Screens/SeasonPass/SeasonPassView.h"

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

namespace {

/// The season's tiers and challenges, from edge to edge of the display.
class SeasonPassScreen final : public ScreenOf<SeasonPassView> {
    Ref<SeasonPassView> CreateView(View::CreateArgs args) override {
        args.Control.Layout = EdgeToEdge();
        return ScreenOf::CreateView(args);
    }
};

const ScreenRegistration<SeasonPassScreen> Registration;

} // namespace

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
