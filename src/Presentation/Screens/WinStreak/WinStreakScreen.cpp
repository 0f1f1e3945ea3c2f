/*
 * Makes the win-streak popup known as a screen through a registration object built at static
 * initialization, and passes the closing of the screen on to its view.
 */
#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/WinStreak/WinStreakPresenter.h"
#include "Presentation/Screens/WinStreak/WinStreakView.h"

namespace Quandrel::Games::Vtx::Screens::WinStreak {

/// The popup of the win-streak event.
class WinStreakScreen final : public ScreenOf<WinStreakView> {
    float GetPosY() const override { return -20; }
    void OnClose() override { view->Closing(); }
};

const ScreenRegistration<WinStreakScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::WinStreak
