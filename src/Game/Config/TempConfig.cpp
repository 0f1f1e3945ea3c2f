/*
 * Copies one config's values into static settings of the visibility tester, the shot factories and
 * the timing calculator. These are shared by the whole process, so the last config applied wins,
 * and changing a config afterwards has no effect until it is applied again.
 */
#include "Game/Config/TempConfig.h"

#include "Game/Physics/BallVisibilityTester.h"
#include "Game/Shots/Returns/ReturnShotFactories.h"
#include "Game/Shots/Serves/ServeShotFactory.h"
#include "Game/Shots/Timings/TimingWindowCalculator.h"

namespace Quandrel::Games::Vtx::Game {

void TempConfig::Apply() const {
    BallVisibilityTester::ToleranceX = BallVisibilityTolerance_X;
    BallVisibilityTester::ToleranceY = BallVisibilityTolerance_Y;

    ChopReturnShotFactory::GlobalQualityThreshold = QualityThreshold_Chop;
    ChopServeShotFactory::GlobalQualityThreshold = QualityThreshold_ChopServe;
    FlipReturnShotFactory::GlobalQualityThreshold = QualityThreshold_Flip;
    LoopReturnShotFactory::GlobalQualityThreshold = QualityThreshold_Loop;

    TimingWindowCalculator::Temp_SmashPerfectWindowWideningMult = SmashPerfectWindowWideningMult;
    // The zones go in together and in order, since they form one distribution.
    ReturnShotFactory::TempConfigureProbabilities(ReturnShot_PlacementProbability_Zone1, ReturnShot_PlacementProbability_Zone2,
                                                  ReturnShot_PlacementProbability_Zone3);
}

} // namespace Quandrel::Games::Vtx::Game
