#pragma once

#include "Engine/Math/Color.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"

#include <optional>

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

} // namespace Quandrel::Games::Vtx
