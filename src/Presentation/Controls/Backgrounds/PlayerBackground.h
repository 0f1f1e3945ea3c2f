#pragma once

#include "Core/Ids.h"
#include "Engine/Math/Color.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"

#include <optional>

namespace Quandrel::Games {
class Image;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

struct PlayerBackgroundArgs {
    ControlArgs Control;
    Engine::Color Color; ///< Where the picture does not reach.
    std::optional<float> Desaturation;
    std::optional<float> ImageTop; ///< From the top edge; else the picture stands on the bottom one.
    int RenderQueue = 0;
    Ref<QdTexture> Texture;
    float TextureOffsetX = 0;
};

/// One player's half of the screens before and after a match: a picture that repeats across any width.
void CreatePlayerBackground(const PlayerBackgroundArgs& args);

/// A character's own arena, to lay over their half: as wide as the screen, and fading out at the top. A loser's is grey.
Ref<Image> CreateHomeGround(const ControlArgs& args, CharacterId characterId, bool hasLost = false);

} // namespace Quandrel::Games::Vtx
