/*
 * Compile-time constants for the default avatar, the first character and the design's limits and
 * counts; as static members they are used without an instance of Consts.
 */
#pragma once

#include "Core/Ids.h"
#include "Domain.Static/Generated/AvatarId.h"

namespace Quandrel::Games::Vtx {

/// Fixed facts of the game's design.
struct Consts {
    static constexpr AvatarId DefaultAvatar = AvatarId::Paddle_Blue;
    static constexpr CharacterId FirstChar = CharacterId::Marva;
    static constexpr int MaxTrophiesForWin = 11;
    static constexpr int NumChallengeSlots = 5;
    static constexpr int NumLeagues = 11;
    static constexpr int NumPowerLevels = 13;
};

} // namespace Quandrel::Games::Vtx
