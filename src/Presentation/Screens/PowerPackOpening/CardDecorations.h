#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/Image.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"

namespace Quandrel::Games::Vtx::Screens::PowerPackOpening {

/// The rays behind a reward, at an offset from the top centre of `parent`. They stay hidden until `StartGlowing`.
Ref<Image> CreateGlow(const Ref<Control>& parent, const Ref<QdMaterial>& material, const char* name, Engine::Vector2 offset,
                      float scale);
void StartGlowing(const Ref<Image>& glow);

/// "x3", for a character that the pack drew three times.
Text GetFormattedOccurrencesText(int occurrences);

/// That text at the top right corner of a card. It is enabled only for more than one.
Ref<Label> CreateOccurrencesLabel(const Ref<Control>& card, const Layout& layout, HorizontalTextAlignment alignment,
                                  int occurrences);

} // namespace Quandrel::Games::Vtx::Screens::PowerPackOpening
