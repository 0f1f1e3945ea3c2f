/*
 * Puts a pack offer or a token doubler top-up on the stage. Each fixture pairs a name with a
 * function that loads a stored profile, edits it where needed and opens screens from models the
 * stage builds. Two of them end at the home screen, while the other two open home first and build
 * the next screen's model with something taken from that home view.
 */
#include "Domain/Profile/UserProfile.h"
#include "Drive/Fixture.h"
#include "Presentation/Screens/Home/HomeModel.h"
#include "Presentation/Screens/Home/HomeView.h"
#include "Presentation/Screens/SpecialPackConversion_Old/SpecialPackConversionModel_Old.h"
#include "Presentation/Screens/TokenDoublersTopUp/TokenDoublersTopUpModel.h"
#include "Quandrel.Core/Time/Clock.h"

namespace Quandrel::Games::Vtx::Drive {

namespace {

using namespace Screens;

/// An offer's rewards land on the screen below it.
Ref<Home::HomeView> OpenHome(Stage& stage) {
    return stage.Open(stage.BuildModel<Home::HomeModelBuilder>())->GetComponentsInImmediateChildren<Home::HomeView>().at(0);
}

const Fixture WelcomePack("WelcomePack", [](Stage& stage) {
    stage.LoadProfile("welcome-offer");
    OpenHome(stage);
});

const Fixture StarPack("StarPack", [](Stage& stage) {
    stage.LoadProfile("star-offer");
    // Edited before home is opened, so its model is built with a review request dated to this very
    // moment.
    stage.EditProfile([](UserProfileState& player) { player.History.LastInAppReviewRequest = UtcClock::Now(); });
    OpenHome(stage);
});

const Fixture WinterPack("WinterPack", [](Stage& stage) {
    stage.LoadProfile("onboarded");
    // Home has to be open before the target can be taken from its view. Its model is therefore
    // built before the edit below puts the offer into the profile.
    const auto target = SpecialPackConversion::SpecialPackConversionRewardTarget::Of(OpenHome(stage));
    stage.EditProfile([](UserProfileState& player) {
        // Assigning the list, rather than adding to it, leaves Winter as the one active offer,
        // whatever the stored profile held.
        player.Offers.Actives = {{.EndTime = UtcClock::Now() + TimeSpan::FromHours(20), .Id = SpecialPacks::Winter}};
    });
    stage.Open(stage.BuildModel<SpecialPackConversion_Old::SpecialPackConversionModelBuilder_Old>(SpecialPacks::Winter, target));
});

const Fixture DoublersTopUp("TokenDoublersTopUp", [](Stage& stage) {
    stage.LoadProfile("mid-game");
    // Home opens while the builder's argument is evaluated, so it comes before the top-up.
    stage.Open(stage.BuildModel<TokenDoublersTopUp::TokenDoublersTopUpModelBuilder>(OpenHome(stage)->TokenDoublerPanel()));
});

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
