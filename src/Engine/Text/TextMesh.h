#pragma once

#include "Engine/Graphics/Mesh.h"
#include "Engine/Text/TextEffects.h"
#include "Engine/Text/TextLayout.h"

#include <cstddef>
#include <cstdint>
#include <memory>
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

/// Appends the quads that the text shader draws: all shadows, then all outlines, then all faces, so that a letter's outline
/// never covers its neighbour. The alpha of `color` fades all of it; its other channels yield to colour tags. The layout's
/// points are `scale` units each. With `paints`, it also says there where the colours of the quads come from, so that a
/// change of `color` alone can be made to them as they are. It adds the glyphs that the atlas lacks, as drawing the text does.
void AddTextQuads(Mesh& mesh, const TextLayout& layout, const TextEffects& effects, Color color, float scale = 1,
                  std::vector<TextPaint>* paints = nullptr);

/// How many coats `AddTextQuads` paints each glyph with ink in: its face, and its outline and shadow if it has them.
std::size_t TextCoats(const TextEffects& effects);

/// Fills a text's quads as `AddTextQuads` does, to the bit, but where its glyphs stand in the atlas, added or placed ahead
/// (`GlyphAtlas::Standing`), adding none, and a share at a time into a mesh of its own: a long text is filled over a few
/// quiet frames before it is drawn, and its mesh is given up only once whole. Where a glyph stands is looked up once, as its
/// first quad is filled; it holds while the atlas takes none back (`GlyphAtlas::TakeBacks`).
class TextQuadFilling {
public:
    TextQuadFilling(std::shared_ptr<const TextLayout> layout, const TextEffects& effects, Color color, float scale);
    TextQuadFilling(TextQuadFilling&&) noexcept;
    TextQuadFilling& operator=(TextQuadFilling&&) noexcept;
    ~TextQuadFilling();

    /// Fills the next `quads` quads, or the rest of them. Gives how many vertices it filled: four for each quad asked
    /// for, unless it came to the end, or to a glyph that stands nowhere, where it stops for good.
    std::size_t Fill(std::size_t quads);
    bool IsWhole() const;
    bool StandsNowhere() const;

    const std::shared_ptr<const TextLayout>& Of() const;
    /// Once whole: the quads, and where their colours come from.
    Mesh& Filled();
    std::vector<TextPaint>& Paints();

private:
    class Steps;
    std::unique_ptr<Steps> steps; ///< Where it has got to, which refers to the mesh and layout that it holds.
};

/// Gives the quads that `AddTextQuads` appended, from their first vertex on, the colours that it would give them in `color`,
/// to the bit, and changes nothing else.
void RecolourTextQuads(std::span<Vertex> vertices, std::span<const TextPaint> paints, Color color);

} // namespace Quandrel::Engine
