/*
 * Plays longer or awkwardly timed stretches on a stored profile and checks that the game still
 * responds.
 */
#include "Script.h"

#include "Drive/ControlTree.h"

namespace Quandrel::Games::Vtx::Drive {
namespace {

GameOptions Player(const std::string& profile) {
    return {.Profile = "tests/Journeys/Profiles/" + profile + ".json"};
}

TEST(SoakTest, AShortLifeInAStormPasses) {
    HeadlessGame game(Player("mid-game"));
    EXPECT_TRUE(Runs(game, "soak stormy 30"));
}

TEST(SoakTest, ATabTappedAsTheLeaderboardsArriveLeavesTouchOn) {
    HeadlessGame game(Player("mid-game"));
    ASSERT_TRUE(Runs(game, "await HomeScreen"));

    // Tries the tap 0, 1, 2 and 3 frames after the weekly tab first shows, at 60 frames a second.
    for (int frames = 0; frames < 4; ++frames) {
        ASSERT_TRUE(Runs(game, "tap StarLeaguePanel"));
        ASSERT_TRUE(game.RunUntil([] { return !VisibleControlsNamed("headers/weekly").empty(); }));
        game.RunFor(frames / 60.0);
        game.Tap(VisibleControlsNamed("headers/weekly").front().Rect.Center());
        // Getting back home proves that touch still works, and readies the next round.
        ASSERT_TRUE(Runs(game, "tap back; await HomeScreen")) << frames;
    }
}

} // namespace
} // namespace Quandrel::Games::Vtx::Drive
