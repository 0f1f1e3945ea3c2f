/*
 * Formats stats and shot unlocks as text, and maps current stamina onto an interval of hit counts.
 */
#include "Game/Character.h"

#include "Quandrel.Core/Math/Numbers.h"

#include <fmt/format.h>

namespace Quandrel::Games::Vtx::Game {

std::string CharStat::ToString() const {
    return fmt::format("{0} current:{1:.3f} max:{2:.3f} boosted:{3:.3f}", Name, Current, Max, Boosted);
}

std::string CharCap::ToString() const {
    return fmt::format("{0} current:{1} max:{2}", Name, Current ? "True" : "False", Max ? "True" : "False");
}

int Character::ExhaustionThreshold(IClosedInterval thresholds) const {
    // With an interval of 25 to 110, stamina 0 gives 25 and stamina 1 gives 110.
    return Denorm(Stamina.Current, thresholds);
}

} // namespace Quandrel::Games::Vtx::Game
