#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/Image.h"

namespace Quandrel::Games::Vtx::ImageButton {

/// A picture that swells by a tenth under the finger and reports its taps.
Ref<Image> Create(Image::CreateArgs args, Action onTap);

/// A popup's close button, centred at `offset` from its parent's top right corner.
Ref<Image> CreateClose(const Ref<Control>& parent, Engine::Vector2 offset, const Ref<QdMaterial>& material, const Sprite& sprite,
                       Action onTap);

} // namespace Quandrel::Games::Vtx::ImageButton
