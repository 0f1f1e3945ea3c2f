#include "Engine/Text/TextMesh.h"

#include "Engine/Text/Font.h"
#include "Engine/Text/GlyphAtlas.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <utility>

namespace Quandrel::Engine {

namespace {

// All in ems.
constexpr float BoldGrowth = 0.015f;
constexpr float SmoothingRoom = 0.08f; // Half a pixel of the smallest text.
constexpr float FurthestEdge = GlyphField::Spread - 0.04f;
constexpr float BeyondTheField = 100;
constexpr Rect UnderlineBand{0, -0.16f, 0, 0.07f};
constexpr Rect StrikethroughBand{0, 0.27f, 0, 0.07f};
constexpr Rect HighlightBand{0, -0.25f, 0, 1.2f};

constexpr Color HighlightColor{1, 1, 0, 0.25f};

Color Faded(Color color, float alpha) {
    return color.WithAlpha(color.a * alpha);
}

/// The colour of quads that take it from `own`, or else from the text's colour.
Color PaintedIn(const std::optional<Color>& own, Color color) {
    return own ? Faded(*own, color.a) : color;
}

/// Bit for bit, so that a run is recoloured as it was filled.
bool SamePaint(const std::optional<Color>& one, const std::optional<Color>& other) {
    return one.has_value() == other.has_value() && (!one || std::memcmp(&*one, &*other, sizeof(Color)) == 0);
}

/// Notes, where it is asked to, where the colours of the quads written come from, a run of them at a time: at the end of
/// each coat, and of each glyph's face, rather than as each quad is written.
class PaintNotes {
public:
    explicit PaintNotes(std::vector<TextPaint>* paints) : paints(paints) {
        if (paints) {
            paints->clear();
        }
    }

    /// The quads from the last note up to the `quads`th take their colour from `own`.
    void Note(std::size_t quads, const std::optional<Color>& own) {
        if (!paints || quads == noted) {
            return;
        }
        const std::size_t vertices = 4 * (quads - std::exchange(noted, quads));
        if (!paints->empty() && SamePaint(paints->back().Own, own)) {
            paints->back().Vertices += vertices;
        } else {
            paints->push_back({.Vertices = vertices, .Own = own});
        }
    }

private:
    std::vector<TextPaint>* paints;
    std::size_t noted = 0;
};

/// One coat of paint: what lies between two distances, in ems outwards, from a glyph's edge.
struct Coat {
    Engine::Color Color;
    float Outer = 0;
    float Inner = -BeyondTheField;
    float Softness = 0;
    Vector2 Offset{};
};

/// Writes a text's quads into room that the mesh sets aside once for all of them, and gives back what is left over when
/// done: a quad is made in place from its two corners, without a vertex made elsewhere and copied, or the mesh grown for it.
class QuadWriter {
public:
    QuadWriter(Mesh& mesh, const TextEffects& effects, std::size_t mostQuads, float scale, GlyphsFrom from)
        : mesh(mesh),
          atlas(GlyphAtlas::Shared()),
          from(from),
          page(atlas.FirstPage().Get()),
          bite(std::max(-effects.FaceEdge(), 0.0f)),
          scale(scale),
          firstVertex(mesh.Vertices.size()),
          firstIndex(mesh.Indices.size()) {
        mesh.Vertices.resize(firstVertex + 4 * mostQuads);
        mesh.Indices.resize(firstIndex + 6 * mostQuads);
    }
    QuadWriter(const QuadWriter&) = delete;
    QuadWriter& operator=(const QuadWriter&) = delete;
    ~QuadWriter() {
        mesh.Vertices.resize(firstVertex + 4 * quads);
        mesh.Indices.resize(firstIndex + 6 * quads);
    }

    void AddGlyph(const PlacedGlyph& glyph, const Coat& coat) {
        const ShapedGlyph& shape = glyph.Glyph.Shape;
        if (!shape.HasInk()) {
            return;
        }

        const GlyphAtlas::Entry& entry = EntryOf(glyph.Glyph);
        const float growth = GrowthOf(glyph.Glyph);
        const float outer = std::min(coat.Outer + growth, FurthestEdge - coat.Softness / 2);
        const float reach = outer + coat.Softness / 2 + SmoothingRoom;
        const Rect area = Rect::Between(shape.InkMin - reach, shape.InkMax + reach).Intersection(entry.Ems);
        if (area.IsEmpty()) {
            return;
        }

        if (entry.Page != page) {
            page = entry.Page.Get();
            mesh.Sections.push_back({.FirstIndex = firstIndex + 6 * quads, .Texture = entry.Page});
        }

        // The corners in ems, and where they lie in the page; both axes apart, as a glyph's field stands upright in it.
        const float emsPerUv = entry.Ems.width / entry.Uvs.width;
        const std::array<float, 2> xs = Edges(area.x, area.width);
        const std::array<float, 2> ys = Edges(area.y, area.height);
        const std::array<float, 2> us{entry.Uvs.x + (xs[0] - entry.Ems.x) / emsPerUv,
                                      entry.Uvs.x + (xs[1] - entry.Ems.x) / emsPerUv};
        const std::array<float, 2> vs{entry.Uvs.y + (ys[0] - entry.Ems.y) / emsPerUv,
                                      entry.Uvs.y + (ys[1] - entry.Ems.y) / emsPerUv};
        const Vector2 offset = coat.Offset * glyph.Size;
        const Vector2 uv1{outer, coat.Inner + growth};
        const Vector2 uv2{coat.Softness, emsPerUv};

        Vertex* const quad = NextQuad();
        for (int corner = 0; corner < 4; ++corner) {
            const int right = corner & 1;
            const int top = corner >> 1;
            Vertex& vertex = quad[corner];
            vertex.Position = Placed(glyph.ToLocal({xs[right], ys[top]}) + offset);
            vertex.Tint = coat.Color;
            vertex.Uv = {us[right], vs[top]};
            vertex.Uv1 = uv1;
            vertex.Uv2 = uv2;
        }
    }

    /// A plain bar as wide as the glyph's step, when the glyph has that style.
    void AddBand(const PlacedGlyph& glyph, FontStyleFlags style, const Rect& band, Color color) {
        if (!HasFlag(glyph.Glyph.Character.Style, style)) {
            return;
        }

        const Rect area{glyph.Pen.x, glyph.Pen.y + band.y * glyph.Size, glyph.Advance, band.height * glyph.Size};
        const std::array<float, 2> xs = Edges(area.x, area.width);
        const std::array<float, 2> ys = Edges(area.y, area.height);
        Vertex* const quad = NextQuad();
        for (int corner = 0; corner < 4; ++corner) {
            quad[corner] = {
                .Position = Placed({xs[corner & 1], ys[corner >> 1]}), .Tint = color, .Uv1 = {BeyondTheField, -BeyondTheField}};
        }
    }

    /// How many it has written.
    std::size_t Quads() const { return quads; }

private:
    /// Where a side starts and ends, worked out as a corner of the unit square scales the size, so that the bits are those of
    /// any other quad's corners.
    static std::array<float, 2> Edges(float start, float length) { return {start + length * 0.0f, start + length * 1.0f}; }

    Vector3 Placed(Vector2 local) const { return Vector3(local, 0) * scale; }

    /// Bottom-left, bottom-right, top-left, top-right, with their two triangles.
    Vertex* NextQuad() {
        const auto first = static_cast<std::uint32_t>(firstVertex + 4 * quads);
        Mesh::WriteQuadTriangles(first, std::span(mesh.Indices).subspan(firstIndex + 6 * quads).first<6>());
        ++quads;
        return mesh.Vertices.data() + first;
    }

    /// Fine strokes get back what the effects take from their face, so their outline lies wholly outside them.
    float GrowthOf(const TextGlyph& glyph) const {
        const float bold = HasFlag(glyph.Character.Style, FontStyleFlags::Bold) ? BoldGrowth : 0;
        return bold + (glyph.Font->HasFineStrokes() ? bite : 0);
    }

    const GlyphAtlas::Entry& EntryOf(const TextGlyph& glyph) const {
        return from == GlyphsFrom::Standing ? *atlas.Standing(*glyph.Font, glyph.Shape.Id)
                                            : atlas.Find(*glyph.Font, glyph.Shape.Id);
    }

    Mesh& mesh;
    GlyphAtlas& atlas;
    GlyphsFrom from;
    const Texture* page;
    float bite; ///< In ems.
    float scale;
    std::size_t firstVertex;
    std::size_t firstIndex;
    std::size_t quads = 0;
};

constexpr auto BandStyles = std::to_underlying(FontStyleFlags::Highlight) | std::to_underlying(FontStyleFlags::Underline) |
                            std::to_underlying(FontStyleFlags::Strikethrough);

bool IsBanded(const PlacedGlyph& glyph) {
    return (std::to_underlying(glyph.Glyph.Character.Style) & BandStyles) != 0;
}

/// What a text draws at most: a quad for each coat of each glyph with ink, and room for all three bars beside a glyph with
/// any of their styles, which few texts have.
struct QuadPlan {
    std::size_t MostQuads = 0;
    bool HasBands = false;

    QuadPlan(const TextLayout& layout, std::size_t coats) {
        std::size_t banded = 0;
        for (const PlacedGlyph& glyph : layout.Glyphs) {
            MostQuads += glyph.Glyph.Shape.HasInk() ? coats : 0;
            banded += IsBanded(glyph) ? 1 : 0;
        }
        MostQuads += 3 * banded;
        HasBands = banded > 0;
    }
};

} // namespace

void AddTextQuads(Mesh& mesh, const TextLayout& layout, const TextEffects& effects, Color color, float scale,
                  std::vector<TextPaint>* paints, GlyphsFrom from) {
    const std::size_t coats = 1 + (effects.Underlay ? 1 : 0) + (effects.OutlineThickness() > 0 ? 1 : 0);
    const QuadPlan plan(layout, coats);
    QuadWriter writer(mesh, effects, plan.MostQuads, scale, from);
    PaintNotes notes(paints);
    const auto paint = [&](const Coat& coat) {
        for (const PlacedGlyph& glyph : layout.Glyphs) {
            writer.AddGlyph(glyph, coat);
        }
    };

    if (plan.HasBands) {
        for (const PlacedGlyph& glyph : layout.Glyphs) {
            writer.AddBand(glyph, FontStyleFlags::Highlight, HighlightBand, Faded(HighlightColor, color.a));
        }
        notes.Note(writer.Quads(), HighlightColor);
    }
    if (const auto& underlay = effects.Underlay) {
        paint({.Color = Faded(underlay->Color, color.a),
               .Outer = effects.OuterEdge() + underlay->Dilate * TextEffects::EmsPerUnit,
               .Softness = std::max(underlay->Softness, 0.0f) * TextEffects::EmsPerUnit,
               .Offset = glm::clamp(Vector2(underlay->OffsetX, underlay->OffsetY), -1.0f, 1.0f) * TextEffects::EmsPerUnit});
        notes.Note(writer.Quads(), underlay->Color);
    }
    if (effects.OutlineThickness() > 0) {
        paint({.Color = Faded(effects.Outline->Color, color.a), .Outer = effects.OuterEdge(), .Inner = effects.FaceEdge()});
        notes.Note(writer.Quads(), effects.Outline->Color);
    }

    const float faceEdge = effects.FaceEdge();
    for (const PlacedGlyph& glyph : layout.Glyphs) {
        const std::optional<Color>& tagged = glyph.Glyph.Character.Color;
        const Color face = PaintedIn(tagged, color);
        writer.AddGlyph(glyph, {.Color = face, .Outer = faceEdge});
        if (plan.HasBands && IsBanded(glyph)) {
            writer.AddBand(glyph, FontStyleFlags::Underline, UnderlineBand, face);
            writer.AddBand(glyph, FontStyleFlags::Strikethrough, StrikethroughBand, face);
        }
        notes.Note(writer.Quads(), tagged);
    }
}

void RecolourTextQuads(std::span<Vertex> vertices, std::span<const TextPaint> paints, Color color) {
    std::size_t first = 0;
    for (const TextPaint& paint : paints) {
        const Color painted = PaintedIn(paint.Own, color);
        for (Vertex& vertex : vertices.subspan(first, paint.Vertices)) {
            vertex.Tint = painted;
        }
        first += paint.Vertices;
    }
}

} // namespace Quandrel::Engine
