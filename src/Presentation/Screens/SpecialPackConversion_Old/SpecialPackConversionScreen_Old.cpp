#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/SpecialPackConversion/SpecialPackConversionPresenter.h"
#include "Presentation/Screens/SpecialPackConversion_Old/SpecialPackConversionView_Old.h"

namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion_Old {

/// The popup that sells a themed pack for a limited time.
class SpecialPackConversionScreen_Old final : public ScreenOf<SpecialPackConversionView_Old> {
    float Darkness() const override { return 0.55f; }
    float GetPosY() const override { return -10; }
};

const ScreenRegistration<SpecialPackConversionScreen_Old> Registration;

} // namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion_Old
