/*
 * Puts the special pack popup on screen and picks its layout by the kind of pack that the model's
 * Contents holds.
 */
#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/SpecialPackConversion/SpecialPackConversionPresenter.h"
#include "Presentation/Screens/SpecialPackConversion/StarPack_SpecialPackConversionView.h"
#include "Presentation/Screens/SpecialPackConversion/Welcome_SpecialPackConversionView.h"

namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion {

/// The popup that sells the welcome pack or the star pack.
class SpecialPackConversionScreen final : public ScreenOf<SpecialPackConversionView> {
    float Darkness() const override { return 0.35f; }
    float GetPosY() const override { return -50; }

    Ref<SpecialPackConversionView> CreateView(View::CreateArgs args) override {
        // The choice has to match the std::get in the chosen view's Build, which throws
        // std::bad_variant_access for any other alternative.
        if (std::holds_alternative<StarPackSpecialPackConversionModel>(model->Contents)) {
            return View::Create<StarPack_SpecialPackConversionView>(args);
        }
        // Whatever is not a star pack ends up here, so a further alternative in Contents needs its
        // own branch above.
        return View::Create<Welcome_SpecialPackConversionView>(args);
    }
};

const ScreenRegistration<SpecialPackConversionScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion
