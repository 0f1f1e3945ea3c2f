/*
 * Keeps tuning values with their defaults, and lets them be compared, listed by name and applied.
 * Holding or editing a config changes nothing in play by itself; its values count once applied.
 */
#pragma once

#include "Quandrel.Core/Math/Intervals.h"

#include <boost/describe/class.hpp>

namespace Quandrel::Games::Vtx::Game {

/// Tuning of the shot factories and of the ball's visibility test.
struct TempConfig {
    float BallVisibilityTolerance_X = 0.05f;
    float BallVisibilityTolerance_Y = 0.05f;
    float QualityThreshold_Chop = 0.2f;
    float QualityThreshold_ChopServe = 0.13f;
    float QualityThreshold_Flip = 0.13f;
    float QualityThreshold_Loop = 0.17f;
    // The three zones' chances add up to 1 at both ends, 0.8 + 0.17 + 0.03 and 0.05 + 0.1 + 0.85,
    // so tune them together.
    FClosedInterval ReturnShot_PlacementProbability_Zone1{0.8f, 0.05f};
    FClosedInterval ReturnShot_PlacementProbability_Zone2{0.17f, 0.1f};
    FClosedInterval ReturnShot_PlacementProbability_Zone3{0.03f, 0.85f};
    float SmashPerfectWindowWideningMult = 1;

    /// Makes these the values of every match played from now on.
    void Apply() const;

    // Compares the floats exactly, without a tolerance.
    bool operator==(const TempConfig&) const = default;
};
// A new field must be added to this list to be visible to reflection, and to Apply to take effect.
BOOST_DESCRIBE_STRUCT(TempConfig, (),
                      (BallVisibilityTolerance_X, BallVisibilityTolerance_Y, QualityThreshold_Chop, QualityThreshold_ChopServe,
                       QualityThreshold_Flip, QualityThreshold_Loop, ReturnShot_PlacementProbability_Zone1,
                       ReturnShot_PlacementProbability_Zone2, ReturnShot_PlacementProbability_Zone3,
                       SmashPerfectWindowWideningMult))

} // namespace Quandrel::Games::Vtx::Game
