#pragma once

#include "Core/Currency.h"
#include "Quandrel.Core/Time/TimeSpan.h"

namespace Quandrel::Games::Vtx {

/// Design constants that belong to no table.
struct GeneralData {
    static constexpr FirmCcy InitialFirmCcyBalance{10000};
    static constexpr HardCcy InitialHardCcyBalance{15};
    static constexpr SoftCcy InitialSoftCcyBalance{3000};
    static constexpr int InitialTokenCount = 0;
    static constexpr int InitialTokenDoublers = 60;
    /// Factor on the draw weight of a character that has all the power points it can use.
    static constexpr float MaxedCharacterProbabilityMult = 0.1f;
    static constexpr int PowerPointsPerCharacter = 5;
    static constexpr int PowerPointsPerCharacterBonus1 = 1;
    static constexpr int PowerPointsPerCharacterBonus2 = 2;
    static constexpr int PowerPointsPerCharacterBonus3 = 3;
    static constexpr TimeSpan SeasonDuration = TimeSpan::FromDays(14);
    /// The trophy count at which the player's serve rating reaches 1.
    static constexpr int ServeRatingTrophyMax = 75;
};

} // namespace Quandrel::Games::Vtx
