/*
 * Runs a simulation from the shot's arguments and lets the first event that settles the matter
 * decide. IsShotValid() does the flying, while ShowsValid() reads the answer from a flight that is
 * already recorded, without a new simulation.
 */
#include "Game/Shots/ShotValidityCalculator.h"

namespace Quandrel::Games::Vtx::Game {

std::expected<void, InvalidShot> ShotValidityCalculator::IsShotValid(const FlightArgs& args) {
    const auto invalid = [](InvalidShotReason reason, std::optional<Collision> collision = {}) {
        return std::unexpected(InvalidShot{reason, collision});
    };

    const int hittersSign = Sign(args.StartPos.z);
    // A ball moving away from the net is turned down before a simulation is run.
    if (Sign(args.Velocity.z) == hittersSign) {
        return invalid(InvalidShotReason::WrongDirection);
    }

    Simulation simulation;
    simulation.Start(args.ToStartArgs());
    for (int i = 0; i < Consts::MaxFlightSteps; ++i) {
        const SimulationEvents events = simulation.Step(Consts::SimDt);
        // The order of the tests settles a step that reports several events: a table contact wins
        // over the others, and the net comes last.
        if (events.BallHitTable) {
            if (Sign(events.BallHitTable->Position.z) != hittersSign) {
                return {};
            }
            return invalid(InvalidShotReason::BouncedWrongSideOfTable, events.BallHitTable);
        }
        if (events.BallUnderTable) {
            return invalid(InvalidShotReason::UnderTable);
        }
        if (events.BallOutOfBounds || events.BallHitFloor) {
            return invalid(InvalidShotReason::OutOfBounds);
        }
        if (events.BallHitNet) {
            return invalid(InvalidShotReason::NetCollision, events.BallHitNet);
        }
    }
    // The loop is bounded, so a flight with none of these events within MaxFlightSteps counts as
    // invalid.
    return invalid(InvalidShotReason::Unresolved);
}

// A flight is recorded until its first contact other than the table, so a first bounce means that nothing came before it.
bool ShotValidityCalculator::ShowsValid(const FlightArgs& args, const SimulationSummary& flight) {
    const int hittersSign = Sign(args.StartPos.z);
    return hittersSign != 0 && Sign(args.Velocity.z) != hittersSign && !flight.TableBounces.empty() &&
           flight.TableBounces.front().BallHitReceiversSideOfTable;
}

} // namespace Quandrel::Games::Vtx::Game
