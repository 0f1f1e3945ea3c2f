#include "Engine/Text/TextMesh.h"

#include "Engine/Math/SameBits.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/GlyphAtlas.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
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
    return one.has_value() == other.has_value() && (!one || SameBits(*one, *other));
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
    /// With `standing`, which has an entry for each glyph of the layout, each glyph's entry is where it stands, kept there
    /// as it is first looked up; without, the atlas's, which adds those that it lacks.
    QuadWriter(Mesh& mesh, const TextEffects& effects, std::size_t mostQuads, float scale,
               std::vector<GlyphAtlas::Entry>* standing)
        : mesh(mesh),
          atlas(GlyphAtlas::Shared()),
          standing(standing),
          page(atlas.FirstPage().Get()),
          bite(std::max(-effects.FaceEdge(), 0.0f)),
          scale(scale),
          firstVertex(mesh.Vertices.size()),
          firstIndex(mesh.Indices.size()) {
        mesh.Vertices.reserve(firstVertex + 4 * mostQuads);
        mesh.Indices.reserve(firstIndex + 6 * mostQuads);
    }
    QuadWriter(const QuadWriter&) = delete;
    QuadWriter& operator=(const QuadWriter&) = delete;

    /// Makes room for the first `quads` quads in all, if it has less, within what it set aside: a text filled a share at a
    /// time takes it a share at a time.
    void MakeRoom(std::size_t quads) {
        if (mesh.Vertices.size() < firstVertex + 4 * quads) {
            mesh.Vertices.resize(firstVertex + 4 * quads);
            mesh.Indices.resize(firstIndex + 6 * quads);
        }
    }
    /// Gives back the room that it did not need.
    void Finish() {
        mesh.Vertices.resize(firstVertex + 4 * quads);
        mesh.Indices.resize(firstIndex + 6 * quads);
    }

    /// Whether a glyph looked up where it stands stood nowhere, which leaves the quads unfinished.
    bool StandsNowhere() const { return standsNowhere; }

    /// The glyph at `index` of the layout.
    void AddGlyph(const PlacedGlyph& glyph, std::size_t index, const Coat& coat) {
        const ShapedGlyph& shape = glyph.Glyph.Shape;
        if (!shape.HasInk()) {
            return;
        }

        const GlyphAtlas::Entry* const found = EntryOf(glyph.Glyph, index);
        if (!found) {
            standsNowhere = true;
            return;
        }
        const GlyphAtlas::Entry& entry = *found;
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

        const std::array<Vector2, 4> corners = glyph.CornersToLocal(xs, ys);
        Vertex* const quad = NextQuad();
        for (int corner = 0; corner < 4; ++corner) {
            const int right = corner & 1;
            const int top = corner >> 1;
            Vertex& vertex = quad[corner];
            vertex.Position = Placed(corners[corner] + offset);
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

    const GlyphAtlas::Entry* EntryOf(const TextGlyph& glyph, std::size_t index) const {
        if (!standing) {
            return &atlas.Find(*glyph.Font, glyph.Shape.Id);
        }
        GlyphAtlas::Entry& kept = (*standing)[index];
        if (!kept.Page) {
            const GlyphAtlas::Entry* const entry = atlas.Standing(*glyph.Font, glyph.Shape.Id);
            if (!entry) {
                return nullptr;
            }
            kept = *entry;
        }
        return &kept;
    }

    /// Fine strokes get back what the effects take from their face, so their outline lies wholly outside them.
    float GrowthOf(const TextGlyph& glyph) const {
        const float bold = HasFlag(glyph.Character.Style, FontStyleFlags::Bold) ? BoldGrowth : 0;
        return bold + (glyph.Font->HasFineStrokes() ? bite : 0);
    }

    Mesh& mesh;
    GlyphAtlas& atlas;
    std::vector<GlyphAtlas::Entry>* standing;
    const Texture* page;
    float bite; ///< In ems.
    float scale;
    std::size_t firstVertex;
    std::size_t firstIndex;
    std::size_t quads = 0;
    bool standsNowhere = false;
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

/// Writes a text's quads in order, over the glyphs once for each coat, and goes on from where it stopped: the highlights,
/// the shadows, the outlines, then each face with its bars.
class QuadSteps {
public:
    QuadSteps(Mesh& mesh, const TextLayout& layout, const TextEffects& effects, Color color, float scale,
              std::vector<TextPaint>* paints, std::vector<GlyphAtlas::Entry>* standing)
        : layout(layout),
          color(color),
          plan(layout, TextCoats(effects)),
          writer(mesh, effects, plan.MostQuads, scale, standing),
          notes(paints),
          faceEdge(effects.FaceEdge()) {
        if (const auto& underlay = effects.Underlay) {
            underlayCoat = {.Color = Faded(underlay->Color, color.a),
                            .Outer = effects.OuterEdge() + underlay->Dilate * TextEffects::EmsPerUnit,
                            .Softness = std::max(underlay->Softness, 0.0f) * TextEffects::EmsPerUnit,
                            .Offset =
                                glm::clamp(Vector2(underlay->OffsetX, underlay->OffsetY), -1.0f, 1.0f) * TextEffects::EmsPerUnit};
            underlayColor = underlay->Color;
        }
        if (effects.OutlineThickness() > 0) {
            outlineCoat = {.Color = Faded(effects.Outline->Color, color.a), .Outer = effects.OuterEdge(), .Inner = faceEdge};
            outlineColor = effects.Outline->Color;
        }
        if (!plan.HasBands) {
            EndPass();
        }
        SkipEnded();
    }
    QuadSteps(const QuadSteps&) = delete;
    QuadSteps& operator=(const QuadSteps&) = delete;

    /// Writes the next `quads` quads, or all that are left, unless a glyph stands nowhere. Gives how many it wrote.
    std::size_t Go(std::size_t quads) {
        const std::size_t before = writer.Quads();
        // A face with both bars is three quads.
        writer.MakeRoom(std::min(plan.MostQuads, before + std::min(quads, plan.MostQuads) + 2));
        while (pass != Pass::Done && !writer.StandsNowhere() && writer.Quads() - before < quads) {
            Step(next, layout.Glyphs[next]);
            ++next;
            SkipEnded();
        }
        return writer.Quads() - before;
    }

    bool IsDone() const { return pass == Pass::Done; }
    bool StandsNowhere() const { return writer.StandsNowhere(); }

private:
    enum class Pass : std::uint8_t { Highlights, Underlays, Outlines, Faces, Done };

    void Step(std::size_t index, const PlacedGlyph& glyph) {
        switch (pass) {
        case Pass::Highlights:
            writer.AddBand(glyph, FontStyleFlags::Highlight, HighlightBand, Faded(HighlightColor, color.a));
            break;
        case Pass::Underlays: writer.AddGlyph(glyph, index, *underlayCoat); break;
        case Pass::Outlines: writer.AddGlyph(glyph, index, *outlineCoat); break;
        case Pass::Faces: {
            const std::optional<Color>& tagged = glyph.Glyph.Character.Color;
            const Color face = PaintedIn(tagged, color);
            writer.AddGlyph(glyph, index, {.Color = face, .Outer = faceEdge});
            if (plan.HasBands && IsBanded(glyph)) {
                writer.AddBand(glyph, FontStyleFlags::Underline, UnderlineBand, face);
                writer.AddBand(glyph, FontStyleFlags::Strikethrough, StrikethroughBand, face);
            }
            notes.Note(writer.Quads(), tagged);
            break;
        }
        case Pass::Done: break;
        }
    }

    /// Past the passes that have gone over every glyph, and those that the text does not paint.
    void SkipEnded() {
        while (pass != Pass::Done && next == layout.Glyphs.size()) {
            EndPass();
        }
    }

    /// Notes where the pass's colour came from, and goes on to the next that the text paints.
    void EndPass() {
        switch (pass) {
        case Pass::Highlights: notes.Note(writer.Quads(), HighlightColor); break;
        case Pass::Underlays: notes.Note(writer.Quads(), underlayColor); break;
        case Pass::Outlines: notes.Note(writer.Quads(), outlineColor); break;
        case Pass::Faces: writer.Finish(); break;
        case Pass::Done: return;
        }
        next = 0;
        pass = static_cast<Pass>(std::to_underlying(pass) + 1);
        if ((pass == Pass::Underlays && !underlayCoat) || (pass == Pass::Outlines && !outlineCoat)) {
            EndPass();
        }
    }

    const TextLayout& layout;
    Color color;
    QuadPlan plan;
    QuadWriter writer;
    PaintNotes notes;
    float faceEdge;
    std::optional<Coat> underlayCoat;
    std::optional<Coat> outlineCoat;
    std::optional<Color> underlayColor;
    std::optional<Color> outlineColor;
    Pass pass = Pass::Highlights;
    std::size_t next = 0; ///< The glyph of the pass to write next.
};

} // namespace

std::size_t TextCoats(const TextEffects& effects) {
    return 1 + (effects.Underlay ? 1 : 0) + (effects.OutlineThickness() > 0 ? 1 : 0);
}

void AddTextQuads(Mesh& mesh, const TextLayout& layout, const TextEffects& effects, Color color, float scale,
                  std::vector<TextPaint>* paints) {
    QuadSteps(mesh, layout, effects, color, scale, paints, nullptr).Go(std::numeric_limits<std::size_t>::max());
}

class TextQuadFilling::Steps {
public:
    Steps(std::shared_ptr<const TextLayout> layout, const TextEffects& effects, Color color, float scale)
        : layout(std::move(layout)),
          effects(effects),
          standing(this->layout->Glyphs.size()),
          steps(filled, *this->layout, this->effects, color, scale, &paints, &standing) {}

    std::shared_ptr<const TextLayout> layout;
    TextEffects effects;
    std::vector<GlyphAtlas::Entry> standing; ///< Of each glyph of the layout, once looked up.
    Mesh filled;
    std::vector<TextPaint> paints;
    QuadSteps steps;
};

TextQuadFilling::TextQuadFilling(std::shared_ptr<const TextLayout> layout, const TextEffects& effects, Color color, float scale)
    : steps(std::make_unique<Steps>(std::move(layout), effects, color, scale)) {}

TextQuadFilling::TextQuadFilling(TextQuadFilling&&) noexcept = default;
TextQuadFilling& TextQuadFilling::operator=(TextQuadFilling&&) noexcept = default;
TextQuadFilling::~TextQuadFilling() = default;

std::size_t TextQuadFilling::Fill(std::size_t quads) {
    return 4 * steps->steps.Go(quads);
}

bool TextQuadFilling::IsWhole() const {
    return steps->steps.IsDone();
}

bool TextQuadFilling::StandsNowhere() const {
    return steps->steps.StandsNowhere();
}

const std::shared_ptr<const TextLayout>& TextQuadFilling::Of() const {
    return steps->layout;
}

Mesh& TextQuadFilling::Filled() {
    return steps->filled;
}

std::vector<TextPaint>& TextQuadFilling::Paints() {
    return steps->paints;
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
