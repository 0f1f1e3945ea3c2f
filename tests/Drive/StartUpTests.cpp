#include "Drive/HeadlessGame.h"

#include <gmock/gmock.h>

namespace Quandrel::Games::Vtx::Drive {

namespace {

TEST(StartUp, ShowsTheLoadingScreenAndMakesAProfile) {
    HeadlessGame game({});
    game.AwaitScreen("LoadingScreen");

    EXPECT_TRUE(game.Profile());
    EXPECT_EQ(game.Findings().Take()["errors"].Dump(), "[]");
}

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
