/*
 * Makes the hub's view into a screen and registers it through a constant initialised at program
 * start.
 */
#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/Home/HomePresenter.h"
#include "Presentation/Screens/Home/HomeView.h"

namespace Quandrel::Games::Vtx::Screens::Home {

class HomeScreen final : public ScreenOf<HomeView> {};

const ScreenRegistration<HomeScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::Home
