/*
 * Makes the screen known through a namespace-level constant whose constructor does the
 * registering. The class adds nothing to ScreenOf, so behaviour belongs in the view and presenter.
 */
#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/CharacterUpgraded/CharacterUpgradedPresenter.h"
#include "Presentation/Screens/CharacterUpgraded/CharacterUpgradedView.h"

namespace Quandrel::Games::Vtx::Screens::CharacterUpgraded {

/// Celebrates a character's new power level.
class CharacterUpgradedScreen final : public ScreenOf<CharacterUpgradedView> {};

const ScreenRegistration<CharacterUpgradedScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::CharacterUpgraded
