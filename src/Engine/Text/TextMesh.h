#pragma once

#include "Engine/Graphics/Mesh.h"
#include "Engine/Text/TextEffects.h"
#include "Engine/Text/TextLayout.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Quandrel::Engine {

/// A run of a text's vertices, in order, that take their colour from the same place: from the text's colour itself, or from
/// a colour of their own that its alpha fades.
struct TextPaint {
    std::size_t Vertices = 0;
    std::optional<Color> Own;
};

/// Where the quads of a text find its glyphs in the atlas.
enum class GlyphsFrom : std::uint8_t {
    Drawing,  ///< adding those that the atlas lacks, as drawing the text does
    Standing, ///< where they stand, added or placed ahead (`GlyphAtlas::Standing`), adding none: each must stand there
};

/// Appends the quads that the text shader draws: all shadows, then all outlines, then all faces, so that a letter's outline
/// never covers its neighbour. The alpha of `color` fades all of it; its other channels yield to colour tags. The layout's
/// points are `scale` units each. With `paints`, it also says there where the colours of the quads come from, so that a
/// change of `color` alone can be made to them as they are.
void AddTextQuads(Mesh& mesh, const TextLayout& layout, const TextEffects& effects, Color color, float scale = 1,
                  std::vector<TextPaint>* paints = nullptr, GlyphsFrom from = GlyphsFrom::Drawing);

/// Gives the quads that `AddTextQuads` appended, from their first vertex on, the colours that it would give them in `color`,
/// to the bit, and changes nothing else.
void RecolourTextQuads(std::span<Vertex> vertices, std::span<const TextPaint> paints, Color color);

} // namespace Quandrel::Engine
