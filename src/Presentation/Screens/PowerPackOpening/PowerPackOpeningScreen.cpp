#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/PowerPackOpening/PowerPackOpeningPresenter.h"
#include "Presentation/Screens/PowerPackOpening/PowerPackOpeningView.h"

namespace Quandrel::Games::Vtx::Screens::PowerPackOpening {

/// Plays out what a power pack gave, whether it was bought, won or collected.
class PowerPackOpeningScreen final : public ScreenOf<PowerPackOpeningView> {};

const ScreenRegistration<PowerPackOpeningScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::PowerPackOpening
