#pragma once

#include "Core/Ids.h"
#include "Domain.Static/Models/Skin.h"
#include "Engine/Math/Vectors.h"

namespace Quandrel::Games::Vtx {

/// Where the power ball sits beside each figure, from the top right corner of its picture. The coach has none and gets (0, 0).
struct CharacterPowerBallOffsets {
    static Engine::Vector2 GetFor_Matchmaking_P1(CharacterId characterId, SkinId skinId);
    static Engine::Vector2 GetFor_Matchmaking_P2(CharacterId characterId, SkinId skinId);
    static Engine::Vector2 GetFor_MatchResults(CharacterId characterId, SkinId skinId);
};

} // namespace Quandrel::Games::Vtx
