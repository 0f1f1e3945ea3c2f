/*
 * Shows the shop as it is, home with the power pack announcement still due, and the shop with two
 * offers running. Where a profile is edited, that happens before the model is built, so the model
 * can reflect it.
 */
#include "Domain/Profile/UserProfile.h"
#include "Drive/Fixture.h"
#include "Presentation/Screens/Home/HomeModel.h"
#include "Presentation/Screens/Shop/ShopModel.h"
#include "Quandrel.Core/Time/Clock.h"

namespace Quandrel::Games::Vtx::Drive {

namespace {

using Screens::Shop::ShopModelBuilder;

// Loads no profile, so the shop is that of the one already in place.
const Fixture Shop("Shop", [](Stage& stage) { stage.Open(stage.BuildModel<ShopModelBuilder>()); });

// The home screen, about to announce the power packs.
const Fixture Unlocked("Shop.PowerPacksUnlocked", [](Stage& stage) {
    stage.LoadProfile("mid-game");
    stage.EditProfile([](UserProfileState& state) { state.History.ShownPowerPackShopUnlockedHsa = false; });
    stage.Open(stage.BuildModel<Screens::Home::HomeModelBuilder>());
});

const Fixture Offers("Shop.Offers", [](Stage& stage) {
    stage.LoadProfile("mid-game");
    stage.EditProfile([](UserProfileState& state) {
        // Both offers are added to those the profile already has, and each runs from now for five
        // hours.
        for (const SpecialPackType id : {SpecialPacks::StarPack, SpecialPacks::Winter}) {
            state.Offers.Actives.push_back(
                {.EndTime = UtcClock::Now() + TimeSpan::FromHours(5), .Id = id, .StartTime = UtcClock::Now()});
        }
    });
    stage.Open(stage.BuildModel<ShopModelBuilder>());
});

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
