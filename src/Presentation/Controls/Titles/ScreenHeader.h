#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"

#include <string>

namespace Quandrel::Games::Vtx::ScreenHeader {

struct CreateArgs {
    Ref<Control> Parent;
    Ref<QdMaterial> Material;
    Sprite Picture;
    Sprite Halftone;
    std::string TitleT9nId;
    float TitleOutline = 3;
};

/// The picture across the top of a full screen, with the title on a plate as long as its translation.
void Create(const CreateArgs& args);

} // namespace Quandrel::Games::Vtx::ScreenHeader
