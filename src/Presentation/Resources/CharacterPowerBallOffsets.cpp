#include "Presentation/Resources/CharacterPowerBallOffsets.h"

namespace Quandrel::Games::Vtx {

namespace {

// All figures share one canvas, and a ball just outside it is clear of every one of them.
constexpr Engine::Vector2 RightOfCanvas{84, -122};
constexpr Engine::Vector2 LeftOfCanvas{-244, -140};
constexpr Engine::Vector2 AboveCanvas{-128, 46};

/// The empty canvas under a ball above it, in the character's tallest outfit.
float Headroom(CharacterId id) {
    switch (id) {
    case CharacterId::Cho: return 10;
    case CharacterId::Jatt: return 15;
    case CharacterId::Jiyu: return 10;
    case CharacterId::Kosmo: return 4;
    case CharacterId::Nana: return 18;
    case CharacterId::Romy: return 6;
    case CharacterId::Rune: return 11;
    case CharacterId::Sherman: return 28;
    default: return 0;
    }
}

Engine::Vector2 ForPlayer(CharacterId id, Engine::Vector2 offset) {
    return id >= CharacterId::Marva && id <= CharacterId::Cho ? offset : Engine::Vector2{};
}

} // namespace

Engine::Vector2 CharacterPowerBallOffsets::GetFor_Matchmaking_P1(CharacterId characterId, SkinId) {
    return ForPlayer(characterId, RightOfCanvas);
}

Engine::Vector2 CharacterPowerBallOffsets::GetFor_Matchmaking_P2(CharacterId characterId, SkinId) {
    return ForPlayer(characterId, LeftOfCanvas);
}

Engine::Vector2 CharacterPowerBallOffsets::GetFor_MatchResults(CharacterId characterId, SkinId) {
    return ForPlayer(characterId, {AboveCanvas.x, AboveCanvas.y - Headroom(characterId)});
}

} // namespace Quandrel::Games::Vtx
