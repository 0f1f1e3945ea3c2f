/*
 * Ties the avatar grid's view to a popup screen with a vertical position of -25.
 */
#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/AvatarSelect/AvatarSelectPresenter.h"
#include "Presentation/Screens/AvatarSelect/AvatarSelectView.h"

namespace Quandrel::Games::Vtx::Screens::AvatarSelect {

/// The popup with the player's sticker album.
class AvatarSelectScreen final : public ScreenOf<AvatarSelectView> {
    float GetPosY() const override { return -25; }
};

// A namespace-level constant, so its constructor runs during static initialisation, without a
// call.
const ScreenRegistration<AvatarSelectScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::AvatarSelect
