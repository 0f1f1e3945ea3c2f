#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/CharacterInspector/CharacterInspectorPresenter.h"
#include "Presentation/Screens/CharacterInspector/CharacterInspectorView.h"

namespace Quandrel::Games::Vtx::Screens::CharacterInspector {

/// The popup that the roster opens for a character.
class CharacterInspectorScreen final : public ScreenOf<CharacterInspectorView> {
    float GetPosY() const override { return -57; }
};

const ScreenRegistration<CharacterInspectorScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::CharacterInspector
