#pragma once

#include "Core/Currency.h"
#include "Core/Ids.h"

#include <optional>
#include <vector>

namespace Quandrel::Games::Vtx {

/// One character's share of a power pack.
struct PowerPointReward {
    Vtx::CharacterId CharacterId{};
    int Occurrences = 0; ///< Portions of the pack that went to the character.
    int StandardPowerPoints = 0;
    int WinStreakPowerPoints = 0;

    int TotalPowerPoints() const { return StandardPowerPoints + WinStreakPowerPoints; }

    bool operator==(const PowerPointReward&) const = default;
};

/// The drawn contents of a power pack; a currency that was not won is absent.
struct PowerPackRewards {
    std::optional<Vtx::FirmCcy> FirmCcy;
    std::optional<Vtx::HardCcy> HardCcy;
    std::vector<PowerPointReward> PowerPoints;
    std::optional<Vtx::SoftCcy> SoftCcy;
};

} // namespace Quandrel::Games::Vtx
