#include "Domain/Profile/UserProfile.h"
#include "Drive/Fixture.h"
#include "Drive/Script.h"
#include "Presentation/Screens/PowerPackOpening/PowerPackOpeningModel.h"

#include <gtest/gtest.h>

namespace Quandrel::Games::Vtx::Drive {

using namespace Screens::PowerPackOpening;

TEST(PowerPackOpeningTest, TheStagesToComeAreFilledWhileThePackWaitsForItsTap) {
    HeadlessGame game({});
    Stage stage{game};
    stage.LoadProfile("late-game");
    UserOpensPowerPackSummary pack{.PowerPackType = PowerPackType::PP03, .SoftCcyReward = SoftCcy(1000)};
    pack.CharacterRewards.push_back(
        {.Character = stage.Profile()->Inventory().Characters().at(0), .StandardPowerPointsReward = 10});
    stage.Open(stage.BuildModel<PowerPackOpeningModelBuilder>(pack, PowerPackOpeningReturnTarget::Home));
    ASSERT_TRUE(Runs(game, "await PowerPackOpeningScreen; wait 3; see Tap to open; tap 195 400"));

    // The tearing, and the character's card, its progress and its points coming in: what changes as it plays (a count,
    // the points) is filled as it changes, but no frame fills a stage as it shows it.
    EXPECT_LE(MostMeshesFilledInAFrame(game, 3), 8);
    EXPECT_TRUE(Runs(game, "see 1/1"));
}

} // namespace Quandrel::Games::Vtx::Drive
