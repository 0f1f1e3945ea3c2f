#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/AvatarConversion/AvatarConversionPresenter.h"
#include "Presentation/Screens/AvatarConversion/AvatarConversionView.h"

namespace Quandrel::Games::Vtx::Screens::AvatarConversion {

/// The popup that sells an avatar of an earlier season for credits.
class AvatarConversionScreen final : public ScreenOf<AvatarConversionView> {
    float Darkness() const override { return 0.4f; }
    float GetPosY() const override { return 0; }
};

const ScreenRegistration<AvatarConversionScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::AvatarConversion
