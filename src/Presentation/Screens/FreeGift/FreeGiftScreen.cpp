#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/FreeGift/FreeGiftPresenter.h"
#include "Presentation/Screens/FreeGift/FreeGiftView.h"

namespace Quandrel::Games::Vtx::Screens::FreeGift {

/// The popup that hands over the gift avatar. Its button is the only way out.
class FreeGiftScreen final : public ScreenOf<FreeGiftView> {
    float Darkness() const override { return 0.4f; }
    float GetPosY() const override { return 0; }
    void OnModalLayerTapped() override {}
};

const ScreenRegistration<FreeGiftScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::FreeGift
