#pragma once

#include "Core/Ids.h"
#include "Domain.Static/Models/Character.h"
#include "Domain.Static/Models/Skin.h"

namespace Quandrel::Games::Vtx::Screens::Home {

/// What a popup closes with when the player has taken a skin in it, for the home screen to celebrate.
struct SkinSelectResult {
    Vtx::CharacterId CharacterId{};
    Vtx::SkinId SkinId{};
    CharacterType Type{};
};

} // namespace Quandrel::Games::Vtx::Screens::Home
