/*
 * Opens the loading screen with a default model, without loading a profile first.
 */
#include "Drive/Fixture.h"
#include "Presentation/Screens/Loading/LoadingScreen.h"

namespace Quandrel::Games::Vtx::Drive {

namespace {

const Fixture Loading("Loading", [](Stage& stage) { stage.Open(Screens::Loading::LoadingScreenModel{}); });

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
