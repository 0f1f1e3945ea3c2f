#pragma once

#include "Game/Character.h"
#include "Game/Shots/ShotType.h"
#include "Game/Shots/Timings/ReturnShotTiming.h"

#include <optional>

namespace Quandrel::Games::Vtx::Game {

/// Counts a player's runs of like returns within a point. A count includes the shot just selected.
class MiniBoostTracker {
public:
    void ShotSelected(const ReturnShotTiming& timing, ShotType shotType, ShotType incomingShotType);
    void PointComplete() { *this = {}; }

    int ChopCount() const { return chopCount; }
    int SmashCount() const { return smashCount; }
    int TopspinCount() const { return topspinCount; }

private:
    int chopCount = 0;
    int smashCount = 0;
    int topspinCount = 0;
};

/// What each shot of a run after the first adds to the stat.
struct MiniBoostStatsAdjusterConfig {
    float ChopIncrement = 0;
    float DriveIncrement = 0;
    float LoopIncrement = 0;
    float SmashIncrement = 0;
};

/// Raises a stat, up to its boosted value, while a run lasts. The first shot of a run gets nothing.
class MiniBoostStatsAdjuster {
public:
    explicit MiniBoostStatsAdjuster(const MiniBoostStatsAdjusterConfig& config) : config(config) {}

    std::optional<float> Adjust_Chop(const IShotStats& stats, int count) const {
        return Adjust(stats.Backspin, count, config.ChopIncrement);
    }
    std::optional<float> Adjust_Drive(const IShotStats& stats, int count) const {
        return Adjust(stats.Topspin, count, config.DriveIncrement);
    }
    std::optional<float> Adjust_Loop(const IShotStats& stats, int count) const {
        return Adjust(stats.Topspin, count, config.LoopIncrement);
    }
    std::optional<float> Adjust_Smash(const IShotStats& stats, int count) const {
        return Adjust(stats.SmashPower, count, config.SmashIncrement);
    }

private:
    static std::optional<float> Adjust(const CharStat& stat, int count, float increment);

    MiniBoostStatsAdjusterConfig config;
};

} // namespace Quandrel::Games::Vtx::Game
