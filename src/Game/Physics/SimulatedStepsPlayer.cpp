/*
 * Walks through a stored flight by index and turns each step into callbacks: movement first, then
 * the receiver's view of the ball, one contact, `Stepped` and, at the end, `Complete`. Callbacks
 * may swap the flight midway, so the state is checked again after them.
 */
#include "Game/Physics/SimulatedStepsPlayer.h"

#include "Quandrel.Core/Logging/QdLog.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace Quandrel::Games::Vtx::Game {

SimulatedStepsPlayer::SimulatedStepsPlayer(ISimulationCallbacks& callbacks, PhysicalPlayer player1, PhysicalPlayer player2,
                                           const BallVisibilityTester& ballVisibilityTester)
    : ballVisibilityTester(ballVisibilityTester),
      callbacks(callbacks),
      player1(std::move(player1)),
      player2(std::move(player2)) {}

void SimulatedStepsPlayer::BallHitByP1(Flight flight) {
    receiver = player2;
    Play(std::move(flight));
}

void SimulatedStepsPlayer::BallHitByP2(Flight flight) {
    receiver = player1;
    Play(std::move(flight));
}

// Leaves `receiver` alone, so a flight played directly is tested against the receiver of the last
// hit, or against nobody before the first.
void SimulatedStepsPlayer::Play(Flight flight) {
    steps = std::move(flight);
    index = 0;
}

void SimulatedStepsPlayer::FixedUpdate() {
    // A finished flight stays in place and stays silent until another is played.
    if (!steps || index >= steps->size()) {
        return;
    }

    // A copy, because a bot strikes from inside Stepped and so replaces the flight, and may let go of its shot.
    const SimulationStep step = (*steps)[index++];
    callbacks.BallMoved(step);
    if (receiver) {
        TestIfBallBehindReceiver(step.Position);
    }
    ReportContact(step);
    callbacks.Stepped(step);

    // A flight replaced during the callbacks has its index back at 0, so the old step does not
    // complete the new flight. Without `index > 0`, a new but empty flight would match 0 == 0; a
    // null one is caught by `steps`.
    if (index > 0 && steps && index == steps->size()) {
        callbacks.Complete(step);
    }
}

void SimulatedStepsPlayer::TestIfBallBehindReceiver(QdVector3 ballPos) {
    const PlayerTransform transform = receiver->Transform();
    // A NaN angle would make the comparisons in `IsBallVisible` false, and the ball would be
    // reported as behind the player.
    if (!std::isfinite(transform.RotationD)) {
        QdLog::Warning(fmt::format("Testing ball behind receiver. Angle is: {0}", transform.RotationD));
        return;
    }
    // Anything outside the widened viewport counts as behind, also a ball too far to the side or
    // too high. The report is repeated in every step for which this lasts.
    if (ballVisibilityTester.IsBallVisible(ballPos, transform.Position, QdQuaternion::FromEuler(0, transform.RotationD, 0))) {
        return;
    }

    if (receiver->PlayerNum == 1) {
        callbacks.BallBehindPlayer1();
    } else {
        callbacks.BallBehindPlayer2();
    }
}

// At most one kind of contact is reported per step, the first that matches: a step marked as both
// missing the table and out of bounds reports only the miss.
void SimulatedStepsPlayer::ReportContact(const SimulationStep& step) {
    if (step.BallHitTable) {
        ReportTableBounce(step);
    } else if (step.BallHitFloor) {
        callbacks.BallHitFloor(step.Position, step.Velocity);
    } else if (step.BallHitNet) {
        callbacks.BallHitNet(step);
    } else if (step.BallMissedTable) {
        callbacks.BallMissedTable();
    } else if (step.BallOutOfBounds) {
        callbacks.BallOutOfBounds();
    } else if (step.BallUnderTable) {
        callbacks.BallUnderTable();
    }
}

// Each bounce gives three callbacks: the bounce itself, then the side as near or far, then the
// side as receiver's or hitter's. The last two come from separate properties of the step, so
// neither stands in for the other.
void SimulatedStepsPlayer::ReportTableBounce(const SimulationStep& step) {
    callbacks.BallHitTable(step.Position, step.Velocity, step.BallTableBounceNum);

    if (step.BallHitNearSideOfTable()) {
        callbacks.BallHitNearSideOfTable(step.Position, step.BallTableBounceNum);
    } else {
        callbacks.BallHitFarSideOfTable(step.Position, step.BallTableBounceNum);
    }

    if (step.BallHitReceiversSideOfTable) {
        callbacks.BallHitReceiversSideOfTable();
    } else {
        callbacks.BallHitHittersSideOfTable();
    }
}

} // namespace Quandrel::Games::Vtx::Game
