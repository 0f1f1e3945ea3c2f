#include "Domain/Profile/UserProfile.h"
#include "Domain/Profile/UserProfileProvider.h"
#include "Drive/Fixture.h"
#include "Drive/Script.h"
#include "Presentation/Screens/Matchmaking/MatchmakingModel.h"
#include "Presentation/Screens/PowerPackOpening/PowerPackOpeningModel.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace Quandrel::Games::Vtx::Drive {

namespace {

using namespace Screens::PowerPackOpening;

/// Taps with the player's profile out of reach for the tap's frame alone, and waits for the screen that the tap leads to.
/// The next screen's model is made in the frame after the tap, under the closing wipe, so it finds the profile back.
testing::AssertionResult LeadsToWithoutTheProfileInTheTapsFrame(HeadlessGame& game, const std::string& tap,
                                                                const std::string& destination) {
    const Ref<UserProfile> profile = game.Profile();
    const auto provider = game.Resolve<UserProfileProvider>();
    provider->Store(nullptr);
    const testing::AssertionResult tapped = Runs(game, "tap " + tap);
    provider->Store(profile);
    if (!tapped) {
        return tapped;
    }
    return Runs(game, "await " + destination + "; clean");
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

        EXPECT_TRUE(LeadsToWithoutTheProfileInTheTapsFrame(game, "next", destination));
    }
}

TEST(Transitions, CallingOffTheSearchMakesHomeAfterTheTap) {
    HeadlessGame game({});
    Stage stage{game};
    stage.LoadProfile("onboarded");
    stage.Open(stage.BuildModel<Screens::Matchmaking::MatchmakingModelBuilder>());
    ASSERT_TRUE(Runs(game, "wait 0.5"));

    EXPECT_TRUE(LeadsToWithoutTheProfileInTheTapsFrame(game, "back", "HomeScreen"));
}

TEST(Transitions, TheScreensThatHomeLeadsToAndThoseThatLeadBackAreMadeAfterTheTap) {
    HeadlessGame game({.Profile = "tests/Journeys/Profiles/mid-game.json"});
    ASSERT_TRUE(Runs(game, "await HomeScreen; wait 4"));

    // The tap to the shop counts the visit, and the tap back from the season pass chooses whether to offer the VIP pass:
    // those read the profile in the tap's frame.
    const auto leadsTo = [&game](const std::string& tap, const std::string& destination, bool readsTheProfile) {
        return readsTheProfile ? Runs(game, "tap " + tap + "; await " + destination + "; clean")
                               : LeadsToWithoutTheProfileInTheTapsFrame(game, tap, destination);
    };
    for (const auto& [tap, destination, there, back] : {std::tuple("TandleIcon", "CharacterSelectScreen", false, false),
                                                        {"LevelMeter", "RoadToGloryScreen", false, false},
                                                        {"SeasonPassTray", "SeasonPassScreen", false, true},
                                                        {"ShopIcon", "ShopScreen", true, false},
                                                        {"StarLeaguePanel", "LeaderboardsScreen", false, false}}) {
        SCOPED_TRACE(destination);
        EXPECT_TRUE(leadsTo(tap, destination, there));
        // What the leaderboards load as they open comes in the frames after.
        EXPECT_TRUE(Runs(game, "wait 3"));
        EXPECT_TRUE(leadsTo("back", "HomeScreen", back));
        EXPECT_TRUE(Runs(game, "wait 3"));
    }
}

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
