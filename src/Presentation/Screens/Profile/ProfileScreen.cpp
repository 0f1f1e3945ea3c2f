#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/Profile/ProfilePresenter.h"
#include "Presentation/Screens/Profile/ProfileView.h"

namespace Quandrel::Games::Vtx::Screens::Profile {

/// The popup with the player's own profile.
class ProfileScreen final : public ScreenOf<ProfileView> {
    float GetPosY() const override { return -25; }
};

const ScreenRegistration<ProfileScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::Profile
