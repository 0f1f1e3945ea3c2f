#pragma once

#include "Game/Physics/SimulationSummary.h"
#include "Game/Shots/ShotType.h"
#include "Game/Shots/Timings/ShotTimingWindows.h"

#include <optional>
#include <string>

namespace Quandrel::Games::Vtx::Game {

/// The shape of a perfect window, in steps around the ball's apex.
struct PerfectWindowShape {
    int StartLen = 0;
    int EndLen = 0;
    int ApexOffset = 0;
};

/// Cuts a new flight into the timing windows of the player who must answer it.
class TimingWindowCalculator {
public:
    // Lowest heights of the ball's centre at which it can be hit.
    static constexpr float MinHitHeight = 0.3f;
    static constexpr float MinHitHeightOverTable = 0.83f;

    /// How far the ball may travel horizontally during the late window.
    static constexpr float WindowLength = 0.2f;

    /// Part of the match tuning; no window rule reads it.
    static inline float Temp_SmashPerfectWindowWideningMult = 1.0f;

    /// `ballLength` and `quality` are only logged. Throws when the flight lacks the bounces of a legal serve or return.
    static ShotTimingWindows Calculate(const SimulationSummary& simSummary, ShotType shotType, BallLength ballLength,
                                       float quality, PerfectWindowShape perfect);

    // For whoever tunes the windows; a match calls neither.
    static void Log(const std::string& name, const SimulationStep& step);
    static void Log(const std::optional<ShotTimingWindow>& window);
};

} // namespace Quandrel::Games::Vtx::Game
