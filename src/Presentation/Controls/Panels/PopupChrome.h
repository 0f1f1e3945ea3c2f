#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Image9Patch.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"

#include <string>

namespace Quandrel::Games::Vtx::PopupChrome {

struct HeaderArgs {
    Ref<QdMaterial> Material;
    Sprite TopBar;
    Sprite Icon;
    Engine::Vector2 IconOffset{};
    std::string TitleT9nId;
    float TitleSpacing = -5;
    Sprite CloseButton;
    Action OnClose;
};

/// The bar across the top of a standard popup, with its icon, title and close button.
void CreateHeader(const Ref<Control>& view, const HeaderArgs& args);

/// Fills the view from `top` down. It lies behind the header, whose icon may hang into it.
Ref<Control> CreateContentContainer(const Ref<Control>& view, float top);

/// The sheet that the content lies on: a bevel at the foot, and a tile stretched over the rest.
void CreateBody(const Ref<Control>& content, const Ref<QdMaterial>& material, const Sprite& tile, const Sprite& bevel);

/// A dark band across the body, for the controls that belong together.
Ref<Control> CreateBand(const ControlArgs& args, const Ref<QdMaterial>& material, const Image9PatchSprites& shade);

} // namespace Quandrel::Games::Vtx::PopupChrome
