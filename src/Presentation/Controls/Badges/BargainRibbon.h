#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/Image3Patch.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

namespace Quandrel::Games::Vtx {

/// The small ribbon that names a discount or a bonus. It is as wide as its text needs.
Ref<Control> CreateBargainRibbon(const Image3Patch::CreateArgs& args, const Text& text);

} // namespace Quandrel::Games::Vtx
