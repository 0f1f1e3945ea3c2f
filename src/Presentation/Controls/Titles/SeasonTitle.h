#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"

namespace Quandrel::Games {
class Image;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

class ISeasonPassTitleSprites;

/// The word "season" and its number, in the order that the language puts them. `control` places the first of the two.
Ref<Image> CreateSeasonTitle(const ControlArgs& control, const Ref<QdMaterial>& material, const ISeasonPassTitleSprites& sprites,
                             int seasonNum);

} // namespace Quandrel::Games::Vtx
