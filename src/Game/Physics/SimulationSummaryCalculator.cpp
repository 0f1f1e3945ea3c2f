/*
 * Runs a simulation to its end and turns it into a summary of the flight. Each pass of the loop
 * steps the ball, records the step with its events and asks whether the flight is over; if not, it
 * looks for the net crossing and the apex. Events are kept as flagged copies and written over the
 * plain steps at the end, which relies on a step's number being its index in the list.
 */
#include "Game/Physics/SimulationSummaryCalculator.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quandrel::Games::Vtx::Game {

namespace {

constexpr float MaxZ = 3.5f;

SimulationStep Flagged(SimulationStep step, bool SimulationStep::* flag) {
    step.*flag = true;
    return step;
}

/// Gathers a flight's steps and the events among them.
class FlightRecorder {
public:
    // The receiver is on the side opposite the strike: a ball struck at z = -1.4 gives a
    // receiver's sign of 1.
    FlightRecorder(const Simulation::StartArgs& args, const SimulationStep& start, int maxBounces)
        : receiversSign(-Sign(args.Position.z)) {
        summary.StartPos = args.Position;
        summary.StartVel = args.Velocity;
        // Room for the longest flight, and each bounce, from the start: a serve's flight often outgrows a smaller guess, and
        // growing moves every step recorded so far.
        summary.Steps.reserve(Consts::MaxFlightSteps + 1);
        // A negative count would become a huge size in the cast, so it is raised to 0 first.
        summary.TableBounces.reserve(static_cast<std::size_t>(std::max(maxBounces, 0)));
        summary.Steps.push_back(start);
    }

    void Record(const SimulationStep& step, const SimulationEvents& events) {
        summary.Steps.push_back(step);

        if (events.BallHitFloor) {
            hitFloor = Flagged(step, &SimulationStep::BallHitFloor);
        }
        if (events.BallHitNet) {
            summary.HitNet = Flagged(step, &SimulationStep::BallHitNet);
        }
        if (const auto& missed = events.BallMissedTable) {
            // The miss carries its own position and velocity, so these come from the event and not
            // from the step's end.
            summary.MissedTable =
                Flagged({missed->StepNumber, missed->Position, missed->Velocity}, &SimulationStep::BallMissedTable);
        }
        if (events.BallOutOfBounds) {
            summary.OutOfBounds = Flagged(step, &SimulationStep::BallOutOfBounds);
        }
        if (events.BallUnderTable) {
            summary.UnderTable = Flagged(step, &SimulationStep::BallUnderTable);
        }
        if (events.BallHitTable) {
            RecordTableBounce(step, *events.BallHitTable);
        }
    }

    // A ball struck from beyond `MaxZ` must be able to come back towards the table, so distance
    // ends the flight only once the net is crossed. A negative `maxBounces` never equals the
    // bounce count, and 0 matches after the first step.
    bool IsOver(int maxBounces) const {
        return summary.OutOfBounds.IsSet || (summary.CrossedNet.IsSet && IsFarBehindTable()) ||
               std::cmp_equal(summary.TableBounces.size(), maxBounces) || summary.UnderTable.IsSet || summary.HitNet.IsSet ||
               hitFloor.IsSet;
    }

    void LookForCrossingAndApex(const SimulationStep& step) {
        if (!summary.CrossedNet.IsSet && Sign(step.Position.z) == receiversSign) {
            summary.CrossedNet = step;
        }
        if (bouncedReceiversSide && !summary.Apex.IsSet) {
            // With heights 0.9, 1.0 and 0.95 after the bounce, the third step is lower, so the
            // second becomes the apex.
            if (step.Position.y < previous.Position.y) {
                summary.Apex = Flagged(previous, &SimulationStep::BallApexed);
            }
            previous = step;
        }
    }

    SimulationSummary Finish() && {
        // With no apex found, a flight that ended far behind the table takes its last step
        // instead, without setting `BallApexed`.
        if (!summary.Apex.IsSet && IsFarBehindTable()) {
            summary.Apex = summary.Steps.back();
        }

        // Each step replays one event: of two in the same step, the later one here wins.
        for (const SimulationStep& event :
             {summary.Apex, hitFloor, summary.HitNet, summary.MissedTable, summary.OutOfBounds, summary.UnderTable}) {
            WriteBack(event);
        }
        // Bounces go last, so a step that is both apex and bounce replays as the bounce, while
        // `Apex` keeps its own copy.
        for (const SimulationStep& bounce : summary.TableBounces) {
            WriteBack(bounce);
        }
        return std::move(summary);
    }

private:
    void RecordTableBounce(const SimulationStep& step, const Collision& collision) {
        SimulationStep bounce = Flagged(step, &SimulationStep::BallHitTable);
        // Judged at the point of contact, because the step's position is taken after the bounce.
        bounce.BallHitReceiversSideOfTable = Sign(collision.Position.z) == receiversSign;
        bounce.BallTableBounceNum = static_cast<int>(summary.TableBounces.size()) + 1;

        bouncedReceiversSide = bouncedReceiversSide || bounce.BallHitReceiversSideOfTable;
        summary.TableBounces.push_back(bounce);
    }

    bool IsFarBehindTable() const { return std::abs(summary.Steps.back().Position.z) >= MaxZ; }

    void WriteBack(const SimulationStep& step) {
        if (step.IsSet) {
            summary.Steps.at(step.StepNumber) = step;
        }
    }

    SimulationSummary summary;
    SimulationStep hitFloor;
    SimulationStep previous;
    int receiversSign;
    bool bouncedReceiversSide = false;
};

} // namespace

SimulationSummary SimulationSummaryCalculator::Calculate(const Simulation::StartArgs& args, int maxBounces) {
    Simulation simulation;
    simulation.Start(args);
    FlightRecorder recorder(args, simulation.CurrentStep(), maxBounces);

    // The cap ends a flight that meets no ending event. With the start, this gives at most
    // `MaxFlightSteps` + 1 steps, the room reserved.
    for (int i = 0; i < Consts::MaxFlightSteps; ++i) {
        const SimulationEvents events = simulation.Step(Consts::SimDt);
        const SimulationStep step = simulation.CurrentStep();
        recorder.Record(step, events);
        if (recorder.IsOver(maxBounces)) {
            break;
        }
        recorder.LookForCrossingAndApex(step);
    }
    return std::move(recorder).Finish();
}

} // namespace Quandrel::Games::Vtx::Game
