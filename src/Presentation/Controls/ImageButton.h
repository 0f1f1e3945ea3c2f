#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/Image.h"

namespace Quandrel::Games::Vtx::ImageButton {

/// A picture that swells by a tenth under the finger and reports its taps, such as a popup's close button.
Ref<Image> Create(Image::CreateArgs args, Action onTap);

} // namespace Quandrel::Games::Vtx::ImageButton
