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
    chopCount = Extend(chopCount, shotType == ShotType::Chop && incomingShotType == ShotType::Chop);
    smashCount = Extend(smashCount, shotType == ShotType::Smash);

    // A topspin run may start against any ball, but goes on only while the opponent answers in kind.
    const bool isPerfectTopspin = timing.IsPerfect() && IsDriveOrLoop(shotType);
    topspinCount = Extend(topspinCount, isPerfectTopspin && (topspinCount == 0 || IsDriveOrLoop(incomingShotType)));
}

std::optional<float> MiniBoostStatsAdjuster::Adjust(const CharStat& stat, int count, float increment) {
    if (count < 2) {
        return std::nullopt;
    }
    return std::min(stat.Current + increment * static_cast<float>(count - 1), stat.Boosted);
}

} // namespace Quandrel::Games::Vtx::Game
