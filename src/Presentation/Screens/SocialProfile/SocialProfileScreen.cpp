#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/SocialProfile/SocialProfileView.h"

namespace Quandrel::Games::Vtx::Screens::SocialProfile {

/// The card that a row of a leaderboard opens.
class SocialProfileScreen final : public ScreenOf<SocialProfileView> {
    float GetPosY() const override { return -90; }
};

const ScreenRegistration<SocialProfileScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::SocialProfile
