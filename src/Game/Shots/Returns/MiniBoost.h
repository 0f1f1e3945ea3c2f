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

    /// The run that a return of this type goes on, its shot counted; 0 for a type without runs.
    int CountOf(ShotType type) const;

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

    /// The stat that runs of returns of this type raise; null for a type without runs.
    static const CharStat* RaisedStat(ShotType type, const IShotStats& stats);
    /// The stat of the `count`th return of a run of this type; none for the first, or for a type without runs.
    std::optional<float> Adjust(ShotType type, const IShotStats& stats, int count) const;

private:
    float IncrementOf(ShotType type) const;

    MiniBoostStatsAdjusterConfig config;
};

} // namespace Quandrel::Games::Vtx::Game
