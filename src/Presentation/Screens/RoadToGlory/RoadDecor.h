#pragma once

#include "Engine/Math/Color.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

namespace Quandrel::Games {
class QdMaterial;
struct LabelStyle;
} // namespace Quandrel::Games

// What the league groups and the legend's reward have in common.
namespace Quandrel::Games::Vtx::Screens::RoadToGlory {

/// A gradient from `bottom` to `top`, with rays that fan out from `focusY` (0 to 1, upwards).
Ref<QdMaterial> CreateBackgroundMaterial(const Ref<IScope>& scope, Engine::Color bottom, Engine::Color top, float focusY);

struct TitleLine {
    Engine::Vector2 Offset{};
    float MaxWidth = 0;
};

/// Shows the first line of a text small, and the second large and yellow.
void CreateTwoLineTitle(const Ref<Control>& parent, const Text& text, TitleLine first, TitleLine second);

void CreateBodyText(const Ref<Control>& parent, const Layout& layout, const Text& text, const LabelStyle& style);

} // namespace Quandrel::Games::Vtx::Screens::RoadToGlory
