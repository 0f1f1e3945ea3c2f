/*
 * Decides when a pickup marker appears, where player 1's return is aimed while it is shown, and
 * whether the bounce collects it. A random point arms a countdown of returns, the marker appears
 * once that has run out, the next request for a target uses the marker up, and the bounce then
 * settles the collection.
 */
#include "Game/Controllers/SkinEvents/DefaultPickupController.h"

#include "Game/Consts.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Random/QdRandom.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx::Game {

DefaultPickupController::DefaultPickupController(int startingPoints, int targetPoints, int firstTo)
    : startingPoints(startingPoints), targetPoints(targetPoints), createOnPoint(QdRandom::Range(1, firstTo + 1)) {}

void DefaultPickupController::StartNewPoint() {
    positions.reset();
    canCollect = false;
    // The counter only rises, so the countdown is armed once at the most. If a point ends before
    // it has run out, it carries over into the next.
    if (++pointCounter == createOnPoint) {
        returnCountdown = QdRandom::Range(0, 3);
    }
}

std::optional<QdVector3> DefaultPickupController::TryCreate(const ReturnShot& p2Return) {
    positions.reset();
    if (TotalPoints() >= targetPoints || !returnCountdown || p2Return.IsMishit() || p2Return.Type.IsSmash()) {
        return std::nullopt;
    }
    // A countdown of 2 lets two returns pass and puts the marker on the third; smashes and mishits
    // have left above and do not use it up.
    if (*returnCountdown > 0) {
        --*returnCountdown;
        return std::nullopt;
    }

    returnCountdown.reset();
    canCollect = false;
    positions = Positions::Draw();
    return positions->Perfect;
}

std::optional<QdVector3> DefaultPickupController::P1RequestsTarget(const ReturnShotTiming& timing, ShotMode requestedMode,
                                                                   const ShotSummary& incomingShot,
                                                                   const ReturnShotGuidance& incomingGuidance) {
    canCollect = false;
    const std::optional<Positions> shown = std::exchange(positions, std::nullopt);
    if (!shown) {
        return std::nullopt;
    }
    // This answer ignores the timing and leaves canCollect false, so the return goes clear of the
    // marker and earns nothing.
    if (requestedMode == ShotMode::Backspin && incomingShot.IsSmashable) {
        return shown->Other;
    }
    if (!timing.IsInStrikeWindow()) {
        return std::nullopt;
    }

    canCollect = timing.IsPerfect() || (requestedMode == ShotMode::Boost && incomingGuidance.IsBoostPossible);
    return canCollect ? shown->Perfect : shown->Other;
}

bool DefaultPickupController::TryCollect() {
    positions.reset();
    // Clears the permission while reading it, so a second bounce cannot collect again.
    if (!std::exchange(canCollect, false)) {
        return false;
    }
    pointsThisMatch = std::min(pointsThisMatch + 1, targetPoints);
    return true;
}

DefaultPickupController::Positions DefaultPickupController::Positions::Draw() {
    constexpr float MaxX = 0.6625f;
    constexpr FClosedInterval Depth{0.87f, 1.27f};

    const QdVector3 perfect{QdRandom::Range(-MaxX, MaxX), Consts::TableTopTarget, QdRandom::Range(Depth)};
    // Takes the opposite side from the marker: a marker at x 0.5 puts this between -0.3 and
    // -0.6625, which keeps the two at least 0.3 apart.
    const QdVector3 other{OppositeSignFrom(QdRandom::Range(0.3f, MaxX), perfect.x), Consts::TableTopTarget,
                          QdRandom::Range(Depth)};
    return {perfect, other};
}

} // namespace Quandrel::Games::Vtx::Game
