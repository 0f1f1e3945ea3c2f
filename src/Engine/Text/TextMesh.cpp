#include "Engine/Text/TextMesh.h"

#include "Engine/Text/Font.h"
#include "Engine/Text/GlyphAtlas.h"

#include <glm/common.hpp>

#include <algorithm>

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

/// One coat of paint: what lies between two distances, in ems outwards, from a glyph's edge.
struct Coat {
    Engine::Color Color;
    float Outer = 0;
    float Inner = -BeyondTheField;
    float Softness = 0;
    Vector2 Offset{};
};

class QuadWriter {
public:
    QuadWriter(Mesh& mesh, const TextEffects& effects)
        : mesh(mesh), atlas(GlyphAtlas::Shared()), page(atlas.FirstPage().Get()), bite(std::max(-effects.FaceEdge(), 0.0f)) {}

    void AddGlyph(const PlacedGlyph& glyph, const Coat& coat) {
        const ShapedGlyph& shape = glyph.Glyph.Shape;
        if (!shape.HasInk()) {
            return;
        }

        const GlyphAtlas::Entry& entry = atlas.Find(*glyph.Glyph.Font, shape.Id);
        const float growth = GrowthOf(glyph.Glyph);
        const float outer = std::min(coat.Outer + growth, FurthestEdge - coat.Softness / 2);
        const float reach = outer + coat.Softness / 2 + SmoothingRoom;
        const Rect area = Rect::Between(shape.InkMin - reach, shape.InkMax + reach).Intersection(entry.Ems);
        if (area.IsEmpty()) {
            return;
        }

        if (entry.Page != page) {
            page = entry.Page.Get();
            mesh.Sections.push_back({.FirstIndex = mesh.Indices.size(), .Texture = entry.Page});
        }

        const float emsPerUv = entry.Ems.width / entry.Uvs.width;
        mesh.AddQuadOf([&](Vector2 corner) {
            const Vector2 ems = area.Min() + area.Size() * corner;
            return Vertex{.Position = {glyph.ToLocal(ems) + coat.Offset * glyph.Size, 0},
                          .Tint = coat.Color,
                          .Uv = entry.Uvs.Min() + (ems - entry.Ems.Min()) / emsPerUv,
                          .Uv1 = {outer, coat.Inner + growth},
                          .Uv2 = {coat.Softness, emsPerUv}};
        });
    }

    /// A plain bar as wide as the glyph's step, when the glyph has that style.
    void AddBand(const PlacedGlyph& glyph, FontStyleFlags style, const Rect& band, Color color) {
        if (!HasFlag(glyph.Glyph.Character.Style, style)) {
            return;
        }

        const Rect area{glyph.Pen.x, glyph.Pen.y + band.y * glyph.Size, glyph.Advance, band.height * glyph.Size};
        for (Vertex& vertex : mesh.AddQuad(area, {}, color)) {
            vertex.Uv1 = {BeyondTheField, -BeyondTheField};
        }
    }

private:
    /// Fine strokes get back what the effects take from their face, so their outline lies wholly outside them.
    float GrowthOf(const TextGlyph& glyph) const {
        const float bold = HasFlag(glyph.Character.Style, FontStyleFlags::Bold) ? BoldGrowth : 0;
        return bold + (glyph.Font->HasFineStrokes() ? bite : 0);
    }

    Mesh& mesh;
    GlyphAtlas& atlas;
    const Texture* page;
    float bite; ///< In ems.
};

Color Faded(Color color, float alpha) {
    return color.WithAlpha(color.a * alpha);
}

} // namespace

void AddTextQuads(Mesh& mesh, const TextLayout& layout, const TextEffects& effects, Color color) {
    // A quad for each glyph and coat, bands aside: a new label's mesh then grows once.
    const std::size_t coats = 1 + (effects.Underlay ? 1 : 0) + (effects.OutlineThickness() > 0 ? 1 : 0);
    mesh.Vertices.reserve(mesh.Vertices.size() + 4 * coats * layout.Glyphs.size());
    mesh.Indices.reserve(mesh.Indices.size() + 6 * coats * layout.Glyphs.size());

    QuadWriter writer(mesh, effects);
    const auto paint = [&](const Coat& coat) {
        for (const PlacedGlyph& glyph : layout.Glyphs) {
            writer.AddGlyph(glyph, coat);
        }
    };

    for (const PlacedGlyph& glyph : layout.Glyphs) {
        writer.AddBand(glyph, FontStyleFlags::Highlight, HighlightBand, Faded(HighlightColor, color.a));
    }
    if (const auto& underlay = effects.Underlay) {
        paint({.Color = Faded(underlay->Color, color.a),
               .Outer = effects.OuterEdge() + underlay->Dilate * TextEffects::EmsPerUnit,
               .Softness = std::max(underlay->Softness, 0.0f) * TextEffects::EmsPerUnit,
               .Offset = glm::clamp(Vector2(underlay->OffsetX, underlay->OffsetY), -1.0f, 1.0f) * TextEffects::EmsPerUnit});
    }
    if (effects.OutlineThickness() > 0) {
        paint({.Color = Faded(effects.Outline->Color, color.a), .Outer = effects.OuterEdge(), .Inner = effects.FaceEdge()});
    }

    for (const PlacedGlyph& glyph : layout.Glyphs) {
        const std::optional<Color>& tagged = glyph.Glyph.Character.Color;
        const Color face = tagged ? Faded(*tagged, color.a) : color;
        writer.AddGlyph(glyph, {.Color = face, .Outer = effects.FaceEdge()});
        writer.AddBand(glyph, FontStyleFlags::Underline, UnderlineBand, face);
        writer.AddBand(glyph, FontStyleFlags::Strikethrough, StrikethroughBand, face);
    }
}

} // namespace Quandrel::Engine
