/*
 * Parses small JSON texts through a path reader and compares the resulting match config as a whole
 * with a default one that has a few fields changed. Comparing whole objects means that a value
 * landing in the wrong field fails the test too.
 */
#include "Infrastructure/Config/MatchConfigReader.h"

#include <gtest/gtest.h>

namespace Quandrel::Games::Vtx::Infrastructure {
namespace {

Game::MatchConfig Read(std::string_view json) {
    return MatchConfigReader::Read(DictionaryPathReader(Json::Parse(json)));
}

TEST(MatchConfigReaderTest, ATreeOverridesExactlyWhatItNames) {
    Game::MatchConfig expected;
    // The expected config is still the default here, so neither entry may have an effect.
    EXPECT_TRUE(Read(R"({"BoostModeThreshold": 200, "temp": {"smashPerfectWindowWideningMult": 3}})") == expected);

    expected.BoostModeThreshold = 200;
    expected.Bots.Juniors.Serving.Attributes.Delay = {3, 1};
    // Text that is no number reads as 0, whereas "200" above reads as 200.
    expected.Health.Thresholds.Low = 0;
    expected.Serving.Time = {20, 10.5f};
    expected.Temp.QualityThreshold_ChopServe = 0.5f;
    expected.Temp.ReturnShot_PlacementProbability_Zone2 = {0.25f, 0.75f};
    EXPECT_TRUE(Read(R"({
        "boostModeThreshold": "200",
        "bots": {"juniors": {"serving": {"attributes": {"delay": [3, 1]}}}},
        "health": {"thresholds": {"low": "abc"}},
        "serving": {"timeInSecs": [20, 10.5]},
        "temp": {"qualityThreshold_ChopServe": 0.5, "returnShotPlacementProbabilityZone2": [0.25, 0.75]}
    })") == expected);
}

TEST(MatchConfigReaderTest, AMalformedValueEndsTheRead) {
    EXPECT_ANY_THROW(Read(R"({"exhaustionThreshold": [1, 2, 3]})"));
    EXPECT_ANY_THROW(Read(R"({"bots": 7})"));
}

} // namespace
} // namespace Quandrel::Games::Vtx::Infrastructure
