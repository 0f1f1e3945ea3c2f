/*
 * Sorts a ball into short or long. A shot type with a bounce length of its own settles it at once;
 * otherwise the table bounces of the simulated flight are counted.
 */
#include "Game/Shots/BallLengthCalculator.h"

#include "Quandrel.Core/Logging/QdLog.h"

#include <fmt/format.h>

namespace Quandrel::Games::Vtx::Game {

BallLength BallLengthCalculator::Get(ShotType type, const SimulationSummary& simSummary) {
    switch (type.BounceLength()) {
    case ShotLength::Short: return BallLength::Short;
    case ShotLength::Long: return BallLength::Long;
    default: return IsLong(type, simSummary.TableBounces.size()) ? BallLength::Long : BallLength::Short;
    }
}

bool BallLengthCalculator::IsLong(ShotType type, std::size_t tableBounces) {
    if (type != ShotType::Chop && type != ShotType::ChopServe) {
        QdLog::Debug(fmt::format("Unable to calculate the shot length. Unexpected shot type: {}.", type.Name()));
        return false;
    }

    // A serve bounces on the server's half first, so a long chop serve makes 2 bounces and a short
    // one 3, while a chop return makes 1 or 2.
    const std::size_t bouncesWhenLong = type.IsServe() ? 2 : 1;
    if (tableBounces < bouncesWhenLong) {
        QdLog::Debug(fmt::format("Unable to calculate the shot length for {}. Expected {} or {} table bounces but found {}.",
                                 type.Name(), bouncesWhenLong, bouncesWhenLong + 1, tableBounces));
    }
    // Too few bounces also count as short: a chop with 0 compares 0 with 1 and gives false.
    return tableBounces == bouncesWhenLong;
}

} // namespace Quandrel::Games::Vtx::Game
