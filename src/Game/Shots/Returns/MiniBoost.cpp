/*
 * Counts a player's runs of like returns and turns a run into a raised stat. Each selected shot
 * updates all three counts, so a shot that does not go on with a run sets that run to 0. CountOf
 * is read after ShotSelected, and its result goes to Adjust.
 */
#include "Game/Shots/Returns/MiniBoost.h"

#include <algorithm>

namespace Quandrel::Games::Vtx::Game {

namespace {

bool IsDriveOrLoop(ShotType type) {
    return type == ShotType::Drive || type == ShotType::Loop;
}

int Extend(int count, bool continuesRun) {
    return continuesRun ? count + 1 : 0;
}

} // namespace

void MiniBoostTracker::ShotSelected(const ReturnShotTiming& timing, ShotType shotType, ShotType incomingShotType) {
    // Even the first chop of a run must answer a chop, while a smash counts against any ball.
    chopCount = Extend(chopCount, shotType == ShotType::Chop && incomingShotType == ShotType::Chop);
    smashCount = Extend(smashCount, shotType == ShotType::Smash);

    // A topspin run may start against any ball, but goes on only while the opponent answers in kind.
    const bool isPerfectTopspin = timing.IsPerfect() && IsDriveOrLoop(shotType);
    // A perfect drive against a push makes 1, and a perfect loop against a drive then makes 2. A
    // perfect loop against a push would drop that 2 to 0, not to 1.
    topspinCount = Extend(topspinCount, isPerfectTopspin && (topspinCount == 0 || IsDriveOrLoop(incomingShotType)));
}

int MiniBoostTracker::CountOf(ShotType type) const {
    switch (type) {
    case ShotType::Chop: return chopCount;
    case ShotType::Drive:
    case ShotType::Loop: return topspinCount;
    case ShotType::Smash: return smashCount;
    default: return 0;
    }
}

const CharStat* MiniBoostStatsAdjuster::RaisedStat(ShotType type, const IShotStats& stats) {
    switch (type) {
    case ShotType::Chop: return &stats.Backspin;
    case ShotType::Drive:
    case ShotType::Loop: return &stats.Topspin;
    case ShotType::Smash: return &stats.SmashPower;
    default: return nullptr;
    }
}

std::optional<float> MiniBoostStatsAdjuster::Adjust(ShotType type, const IShotStats& stats, int count) const {
    const CharStat* const stat = RaisedStat(type, stats);
    if (!stat || count < 2) {
        return std::nullopt;
    }
    // A stat of 50 with an increment of 5 and a count of 3 gives 60, or 58 if that is the boosted
    // value.
    return std::min(stat->Current + IncrementOf(type) * static_cast<float>(count - 1), stat->Boosted);
}

float MiniBoostStatsAdjuster::IncrementOf(ShotType type) const {
    switch (type) {
    case ShotType::Chop: return config.ChopIncrement;
    case ShotType::Drive: return config.DriveIncrement;
    case ShotType::Loop: return config.LoopIncrement;
    default: return config.SmashIncrement;
    }
}

} // namespace Quandrel::Games::Vtx::Game
