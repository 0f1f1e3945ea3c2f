#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/ChangeName/ChangeNamePresenter.h"
#include "Presentation/Screens/ChangeName/ChangeNameView.h"

namespace Quandrel::Games::Vtx::Screens::ChangeName {

/// The popup in which the player edits their name.
class ChangeNameScreen final : public ScreenOf<ChangeNameView> {
    float GetPosY() const override { return -92; }
    void OnModalLayerTapped() override { presenter->CloseRequested(); }
};

const ScreenRegistration<ChangeNameScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::ChangeName
