/*
 * Sends taps at awkward moments, while a screen is still filling or far more often than needed,
 * and checks that the game still responds and pays out once. Positions come from the controls
 * visible at that moment, and scripts then confirm the outcome.
 */
#include "Domain/Profile/UserProfile.h"
#include "Drive/ControlTree.h"
#include "Drive/Fixture.h"
#include "Presentation/Screens/SeasonPass/SeasonPassModel.h"
#include "Script.h"

namespace Quandrel::Games::Vtx::Drive {
namespace {

TEST(TapRaceTest, ATabTappedAsTheLeaderboardsArriveLeavesTouchOn) {
    HeadlessGame game({.Profile = "tests/Journeys/Profiles/mid-game.json"});
    ASSERT_TRUE(Runs(game, "await HomeScreen"));

    // Each round shifts the tap by one more frame at 60 a second: 0, 1/60, 2/60 and 3/60 of a
    // second after the header appears.
    for (int frames = 0; frames < 4; ++frames) {
        ASSERT_TRUE(Runs(game, "tap StarLeaguePanel"));
        ASSERT_TRUE(game.RunUntil([] { return !VisibleControlsNamed("headers/weekly").empty(); }));
        game.RunFor(frames / 60.0);
        game.Tap(VisibleControlsNamed("headers/weekly").front().Rect.Center());
        ASSERT_TRUE(Runs(game, "tap back; await HomeScreen")) << frames;
    }
}

TEST(TapRaceTest, ASeasonAvatarThatIsTappedWithoutEndIsCollectedOnce) {
    HeadlessGame game({});
    Stage stage(game);
    stage.LoadProfile("mid-game");
    stage.EditProfile([](UserProfileState& state) {
        state.Season.IsVip = true;
        state.Season.Tokens.Count = 880;
        state.Season.PendingTierRewards = {PendingSeasonTierReward::CreatePremium(9)};
    });
    stage.Open(stage.BuildModel<Screens::SeasonPass::SeasonPassModelBuilder>(Screens::SeasonPass::SeasonPassTab::Rewards));
    ASSERT_TRUE(Runs(game, "await SeasonPassScreen; wait 3"));

    // Measured once, so later taps land on the same spot whatever has become of the avatar by
    // then.
    const Engine::Vector2 avatar = VisibleControlsNamed("tierRow_09/Premium/avatar").at(0).Rect.Center();
    for (int taps = 0; taps < 150; ++taps) {
        game.Tap(avatar);
    }
    EXPECT_TRUE(Runs(game, "expect /Season/PendingTierRewards []; see Collected; clean"));
}

} // namespace
} // namespace Quandrel::Games::Vtx::Drive
