#include "Drive/Fixture.h"
#include "Presentation/Screens/Leaderboards/LeaderboardsModel.h"

namespace Quandrel::Games::Vtx::Drive {

namespace {

// The setting standin.league chooses the state of the competition.
const Fixture Leaderboards("Leaderboards",
                           [](Stage& stage) { stage.Open(stage.BuildModel<Screens::Leaderboards::LeaderboardsModelBuilder>()); });

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
