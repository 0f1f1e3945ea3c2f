/*
 * Ties the ad block popup's view to a screen and sets its vertical position.
 */
#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/AdBlockConversion/AdBlockConversionPresenter.h"
#include "Presentation/Screens/AdBlockConversion/AdBlockConversionView.h"

namespace Quandrel::Games::Vtx::Screens::AdBlockConversion {

/// The offer of the two ad blocks.
class AdBlockConversionScreen final : public ScreenOf<AdBlockConversionView> {
    float GetPosY() const override { return -80; }
};

// Constructed during static initialization, so the screen gets registered without a call from
// here.
const ScreenRegistration<AdBlockConversionScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::AdBlockConversion
