#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/WelcomeParty/WelcomePartyPresenter.h"
#include "Presentation/Screens/WelcomeParty/WelcomePartyView.h"

namespace Quandrel::Games::Vtx::Screens::WelcomeParty {

/// The popup of a new player's first event.
class WelcomePartyScreen final : public ScreenOf<WelcomePartyView> {
    float GetPosY() const override { return -25; }
};

const ScreenRegistration<WelcomePartyScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::WelcomeParty
