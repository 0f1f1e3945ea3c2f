#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/Leaderboards/LeaderboardsPresenter.h"
#include "Presentation/Screens/Leaderboards/LeaderboardsView.h"
#include "Quandrel.Games.Core.Engine/Gui/Layout/LayoutBuilder.h"

namespace Quandrel::Games::Vtx::Screens::Leaderboards {

/// The star league's weekly and all-time lists. Its view reaches past the safe area to the edges of the screen.
class LeaderboardsScreen final : public ScreenOf<LeaderboardsView> {
    Ref<LeaderboardsView> CreateView(View::CreateArgs args) override {
        args.Control.Layout = EdgeToEdge();
        return View::Create<LeaderboardsView>(args);
    }
};

const ScreenRegistration<LeaderboardsScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::Leaderboards
