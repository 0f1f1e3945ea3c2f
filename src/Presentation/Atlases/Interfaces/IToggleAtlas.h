#pragma once

#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// The track and the knob of a toggle.
class IToggleAtlas {
public:
    virtual ~IToggleAtlas() = default;

    virtual Image3PatchSprites Toggle_Background_Off() const = 0;
    virtual Image3PatchSprites Toggle_Background_On() const = 0;

    virtual Sprite Toggle_Switch() const = 0;
};

} // namespace Quandrel::Games::Vtx
