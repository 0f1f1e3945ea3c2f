#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/StarLeaguePrizeReveal/StarLeaguePrizeRevealPresenter.h"
#include "Presentation/Screens/StarLeaguePrizeReveal/StarLeaguePrizeRevealView.h"

namespace Quandrel::Games::Vtx::Screens::StarLeaguePrizeReveal {

/// The popup that opens a prize chest. The player cannot leave it before its last step.
class StarLeaguePrizeRevealScreen final : public ScreenOf<StarLeaguePrizeRevealView> {
    float Darkness() const override { return 0.5f; }
    float GetPosY() const override { return 0; }
    void OnModalLayerTapped() override {}
};

const ScreenRegistration<StarLeaguePrizeRevealScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::StarLeaguePrizeReveal
