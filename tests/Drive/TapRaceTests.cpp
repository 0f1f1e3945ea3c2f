#include "Drive/ControlTree.h"
#include "Script.h"

namespace Quandrel::Games::Vtx::Drive {
namespace {

TEST(LeaderboardsInputTest, ATabTappedAsTheLeaderboardsArriveLeavesTouchOn) {
    HeadlessGame game({.Profile = "tests/Journeys/Profiles/mid-game.json"});
    ASSERT_TRUE(Runs(game, "await HomeScreen"));

    for (int frames = 0; frames < 4; ++frames) {
        ASSERT_TRUE(Runs(game, "tap StarLeaguePanel"));
        ASSERT_TRUE(game.RunUntil([] { return !VisibleControlsNamed("headers/weekly").empty(); }));
        game.RunFor(frames / 60.0);
        game.Tap(VisibleControlsNamed("headers/weekly").front().Rect.Center());
        ASSERT_TRUE(Runs(game, "tap back; await HomeScreen")) << frames;
    }
}

} // namespace
} // namespace Quandrel::Games::Vtx::Drive
