#pragma once

#include "Presentation/Style/VtxColors.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"

namespace Quandrel::Games {
class Image;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// A honeycomb over a gradient from the first colour up to the second. Its cells keep their size whatever the layout.
Ref<Image> CreateHexagonBackground(const ControlArgs& control, const ColorPair& colors);

} // namespace Quandrel::Games::Vtx
