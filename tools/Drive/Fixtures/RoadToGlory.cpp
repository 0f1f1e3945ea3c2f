/*
 * Opens the Road to Glory screen at four different levels, each a separate instantiation of one
 * template, so that a plain function can be handed to the fixture.
 */
#include "Domain.Static/Repos/LevelRepo.h"
#include "Drive/Fixture.h"
#include "Presentation/Screens/RoadToGlory/RoadToGloryModel.h"

namespace Quandrel::Games::Vtx::Drive {

namespace {

template <int LevelNum>
void OpenAtLevel(Stage& stage) {
    const Level& level = stage.Resolve<LevelRepo>()->Item(LevelNum);
    const DateTime seasonEnd = UtcClock::Now() + TimeSpan::FromDays(9.5);
    // The last argument is four above the lower bound of the level's own trophy range, so it
    // follows whichever level is chosen.
    stage.Open(
        stage.BuildModel<Screens::RoadToGlory::RoadToGloryModelBuilder>(level, 1, seasonEnd, 0, level.TrophyRange.Min + 4));
}

const Fixture Junior("RoadToGlory", OpenAtLevel<4>);
const Fixture Pro("RoadToGlory.Pro", OpenAtLevel<30>);
const Fixture Golden("RoadToGlory.Golden", OpenAtLevel<198>);
const Fixture Legend("RoadToGlory.Legend", OpenAtLevel<200>);

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
