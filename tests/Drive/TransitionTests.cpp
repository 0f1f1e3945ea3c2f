#include "Domain/Profile/UserProfile.h"
#include "Domain/Profile/UserProfileProvider.h"
#include "Drive/Fixture.h"
#include "Drive/Script.h"
#include "Presentation/Screens/Matchmaking/MatchmakingModel.h"
#include "Presentation/Screens/PowerPackOpening/PowerPackOpeningModel.h"

#include <gtest/gtest.h>

#include <string>

namespace Quandrel::Games::Vtx::Drive {

namespace {

using namespace Screens::PowerPackOpening;

/// Taps with the player's profile out of reach for the tap's frame alone, and waits for the screen that the tap leads to.
/// The next screen's model is made in the frame after the tap, under the closing wipe, so it finds the profile back.
testing::AssertionResult LeadsToWithoutTheProfileInTheTapsFrame(Stage& stage, const std::string& tap,
                                                                const std::string& destination) {
    const Ref<UserProfile> profile = stage.Profile();
    const auto provider = stage.Resolve<UserProfileProvider>();
    provider->Store(nullptr);
    const testing::AssertionResult tapped = Runs(stage.Game(), "tap " + tap);
    provider->Store(profile);
    if (!tapped) {
        return tapped;
    }
    return Runs(stage.Game(), "await " + destination + "; clean");
}

TEST(Transitions, APowerPacksNextScreenIsMadeAfterTheTapWhereverThePackReturns) {
    for (const auto& [target, destination] : {std::pair(PowerPackOpeningReturnTarget::Home, "HomeScreen"),
                                              {PowerPackOpeningReturnTarget::Shop, "ShopScreen"},
                                              {PowerPackOpeningReturnTarget::SeasonPass, "SeasonPassScreen"}}) {
        SCOPED_TRACE(destination);
        HeadlessGame game({});
        Stage stage{game};
        stage.LoadProfile("late-game");
        // Without characters or currencies, the pack goes straight to its summary.
        const UserOpensPowerPackSummary pack{.FirmCcyBalance_New = FirmCcy(900),
                                             .HardCcyBalance_New = HardCcy(40),
                                             .PowerPackType = PowerPackType::PP02,
                                             .SoftCcyBalance_New = SoftCcy(2500)};
        stage.Open(stage.BuildModel<PowerPackOpeningModelBuilder>(pack, target));
        ASSERT_TRUE(Runs(game, "wait 1; tap 195 400; wait 3; see Rewards"));

        EXPECT_TRUE(LeadsToWithoutTheProfileInTheTapsFrame(stage, "next", destination));
    }
}

TEST(Transitions, CallingOffTheSearchMakesHomeAfterTheTap) {
    HeadlessGame game({});
    Stage stage{game};
    stage.LoadProfile("onboarded");
    stage.Open(stage.BuildModel<Screens::Matchmaking::MatchmakingModelBuilder>());
    ASSERT_TRUE(Runs(game, "wait 0.5"));

    EXPECT_TRUE(LeadsToWithoutTheProfileInTheTapsFrame(stage, "back", "HomeScreen"));
}

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
