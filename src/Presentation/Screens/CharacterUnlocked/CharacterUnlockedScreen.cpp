#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/CharacterUnlocked/CharacterUnlockedPresenter.h"
#include "Presentation/Screens/CharacterUnlocked/CharacterUnlockedView.h"

namespace Quandrel::Games::Vtx::Screens::CharacterUnlocked {

/// Celebrates a character that a new level has brought, and its arena.
class CharacterUnlockedScreen final : public ScreenOf<CharacterUnlockedView> {};

const ScreenRegistration<CharacterUnlockedScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::CharacterUnlocked
