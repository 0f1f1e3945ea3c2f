/*
 * Checks gain over distance and pitch over speed on one settings value, changed step by step.
 */
#include "Engine/Audio/AudioSource.h"

#include <gtest/gtest.h>

namespace Quandrel::Engine {
namespace {

TEST(SpatialSettingsTest, DistanceQuietensAndRecedingDeepensOnlyAPositionalSound) {
    SpatialSettings spatial{.Blend = 1, .MinDistance = 1, .MaxDistance = 9};
    EXPECT_FLOAT_EQ(spatial.GainAt(0.5f), 1);
    // Halfway from 1 to 9, so (9 - 5) / (9 - 1) = 0.5.
    EXPECT_FLOAT_EQ(spatial.GainAt(5), 0.5f);
    EXPECT_FLOAT_EQ(spatial.GainAt(20), 0);
    EXPECT_NEAR(spatial.PitchAt(3.43f), 0.99f, 0.001f);
    // A negative speed approaches.
    EXPECT_GT(spatial.PitchAt(-1), 1);

    spatial.RolloffMode = AudioRolloffMode::Logarithmic;
    // 1 / 4, where the linear fall would give 5 / 8.
    EXPECT_FLOAT_EQ(spatial.GainAt(4), 0.25f);

    spatial.Blend = 0;
    EXPECT_EQ(spatial.GainAt(4), 1);
    EXPECT_EQ(spatial.PitchAt(10), 1);
}

} // namespace
} // namespace Quandrel::Engine
