#pragma once

#include "Engine/Graphics/Mesh.h"
#include "Engine/Text/TextEffects.h"
#include "Engine/Text/TextLayout.h"

namespace Quandrel::Engine {

/// Appends the quads that the text shader draws: all shadows, then all outlines, then all faces, so that a letter's outline
/// never covers its neighbour. The alpha of `color` fades all of it; its other channels yield to colour tags. The layout's
/// points are `scale` units each.
void AddTextQuads(Mesh& mesh, const TextLayout& layout, const TextEffects& effects, Color color, float scale = 1);

} // namespace Quandrel::Engine
