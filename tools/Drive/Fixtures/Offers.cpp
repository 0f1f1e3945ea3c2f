#include "Drive/Fixture.h"
#include "Presentation/Screens/Home/HomeModel.h"

namespace Quandrel::Games::Vtx::Drive {

namespace {

/// An offer's rewards land on the screen below it, so the home screen is opened and announces it.
void AnnounceOffer(Stage& stage, const std::string& profile) {
    stage.LoadProfile(profile);
    stage.Open(stage.BuildModel<Screens::Home::HomeModelBuilder>());
}

const Fixture WelcomePack("WelcomePack", [](Stage& stage) { AnnounceOffer(stage, "welcome-offer"); });
const Fixture StarPack("StarPack", [](Stage& stage) { AnnounceOffer(stage, "star-offer"); });

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
