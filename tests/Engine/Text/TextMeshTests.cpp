#include "Engine/Text/Font.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Text/TextMesh.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Engine {

namespace {

constexpr Color UnderlayColor{0, 0, 1, 0.5f};
constexpr Color OutlineColor{1, 0, 0, 1};
constexpr Color FaceColor{0, 1, 0, 1};

/// What a quad of a text is, told by its colour and by whether it samples the glyph page.
enum class Quad { Highlight, Underlay, Outline, Face, Bar, Other };

Quad KindOf(const Vertex& vertex) {
    const bool isBar = vertex.Uv1.x >= 100;
    if (vertex.Tint == FaceColor) {
        return isBar ? Quad::Bar : Quad::Face;
    }
    if (isBar) {
        return vertex.Tint.r == 1 && vertex.Tint.g == 1 && vertex.Tint.b == 0 ? Quad::Highlight : Quad::Other;
    }
    return vertex.Tint == UnderlayColor ? Quad::Underlay : vertex.Tint == OutlineColor ? Quad::Outline : Quad::Other;
}

bool Has(const PlacedGlyph& glyph, FontStyleFlags style) {
    return HasFlag(glyph.Glyph.Character.Style, style);
}

/// The quads that a layout should give, in order: highlights, then every shadow, every outline, and each face with its bars.
std::vector<Quad> ExpectedQuads(const TextLayout& layout, const TextEffects& effects) {
    std::vector<Quad> quads;
    for (const PlacedGlyph& glyph : layout.Glyphs) {
        if (Has(glyph, FontStyleFlags::Highlight)) {
            quads.push_back(Quad::Highlight);
        }
    }
    for (const Quad coat : {Quad::Underlay, Quad::Outline}) {
        if (coat == Quad::Underlay ? effects.Underlay.has_value() : effects.OutlineThickness() > 0) {
            for (const PlacedGlyph& glyph : layout.Glyphs) {
                if (glyph.Glyph.Shape.HasInk()) {
                    quads.push_back(coat);
                }
            }
        }
    }
    for (const PlacedGlyph& glyph : layout.Glyphs) {
        if (glyph.Glyph.Shape.HasInk()) {
            quads.push_back(Quad::Face);
        }
        for (const FontStyleFlags bar : {FontStyleFlags::Underline, FontStyleFlags::Strikethrough}) {
            if (Has(glyph, bar)) {
                quads.push_back(Quad::Bar);
            }
        }
    }
    return quads;
}

class TextMeshTest : public testing::Test {
protected:
    TextLayout LayOut(std::string_view text) const {
        return LayOutText(ShapeText(text, settings), settings, Rect::Between({0, 0}, {1000, 1000}));
    }

    /// A text in a style, with effects.
    struct Case {
        std::string_view Text;
        FontStyleFlags Style;
        TextEffects Effects;
    };

    TextSettings settings{.Font = Font::Load("Fonts/Saira-Black SDF"), .FontSize = 20};
    const TextOutline outline{.Color = OutlineColor, .Thickness = 1};
    const TextUnderlay underlay{.Color = UnderlayColor, .OffsetX = 0.2f, .OffsetY = -0.3f, .Softness = 0.5f};
};

// A mesh that holds another graphic's quad first, as a text's quads are added after what is already there.
TEST_F(TextMeshTest, EachCoatHasAQuadForEachGlyphWithInkInItsTurnAndNoRoomIsLeftOver) {
    const Case cases[] = {
        {"Top spin, ace!", FontStyleFlags::Normal, {}},
        {"Top spin, ace!", FontStyleFlags::Normal, {.Outline = outline}},
        {"   ", FontStyleFlags::Normal, {.Outline = outline}},
        {"Top <i>spin</i>", FontStyleFlags::Bold, {.Outline = outline, .Underlay = underlay}},
        {"<u>Top</u> <s>spin</s> ace", FontStyleFlags::Normal, {.Outline = outline}},
        {"Top spin", FontStyleFlags::Highlight | FontStyleFlags::Underline, {.Underlay = underlay}},
    };
    for (const auto& [text, style, effects] : cases) {
        SCOPED_TRACE(std::string(text));
        settings.Style = style;
        const TextLayout layout = LayOut(text);

        Mesh mesh;
        mesh.AddQuad({0, 0, 1, 1});
        const Vertex before = mesh.Vertices.front();
        AddTextQuads(mesh, layout, effects, FaceColor);

        const std::vector<Quad> expected = ExpectedQuads(layout, effects);
        ASSERT_EQ(mesh.Vertices.size(), 4 * (1 + expected.size()));
        ASSERT_EQ(mesh.Indices.size(), 6 * (1 + expected.size()));
        EXPECT_EQ(mesh.Vertices.front().Position, before.Position);
        for (std::size_t quad = 0; quad <= expected.size(); ++quad) {
            const auto first = static_cast<std::uint32_t>(4 * quad);
            const std::vector<std::uint32_t> triangles(mesh.Indices.begin() + 6 * quad, mesh.Indices.begin() + 6 * quad + 6);
            EXPECT_EQ(triangles, (std::vector{first, first + 2, first + 1, first + 2, first + 3, first + 1})) << "quad " << quad;
            if (quad > 0) {
                for (std::size_t corner = 0; corner < 4; ++corner) {
                    EXPECT_EQ(KindOf(mesh.Vertices[first + corner]), expected[quad - 1]) << "quad " << quad;
                }
            }
        }
        EXPECT_TRUE(mesh.Sections.empty());
    }
}

// Each coat, the bars and a tagged face keep their own colours, which the alpha fades, and the face takes the colour: a mesh
// recoloured is the one that the new colour fills, to the bit, after another graphic's quad that it leaves as it is.
TEST_F(TextMeshTest, ATextRecolouredIsTheTextFilledInTheNewColour) {
    const Case cases[] = {
        {"Top spin, ace!", FontStyleFlags::Normal, {}},
        {"   ", FontStyleFlags::Normal, {.Outline = outline}},
        {"Top <color=#ff8000>spin</color> <u>ace</u>", FontStyleFlags::Bold, {.Outline = outline, .Underlay = underlay}},
        {"<s>Top</s> <color=#80ff00>spin</color>", FontStyleFlags::Highlight, {.Underlay = underlay}},
    };
    const Color colours[] = {FaceColor.WithAlpha(0.37f), Color{0.3f, 0.1f, 0.9f, 0.81f}, Color{1, 1, 1, 0}};
    for (const auto& [text, style, effects] : cases) {
        settings.Style = style;
        const TextLayout layout = LayOut(text);
        for (const Color& colour : colours) {
            SCOPED_TRACE(std::string(text) + " in alpha " + std::to_string(colour.a));
            Mesh recoloured;
            recoloured.AddQuad({0, 0, 1, 1});
            std::vector<TextPaint> paints;
            AddTextQuads(recoloured, layout, effects, FaceColor, 1, &paints);
            RecolourTextQuads(std::span(recoloured.Vertices).subspan(4), paints, colour);

            Mesh filled;
            filled.AddQuad({0, 0, 1, 1});
            AddTextQuads(filled, layout, effects, colour);
            ASSERT_EQ(recoloured.Vertices.size(), filled.Vertices.size());
            EXPECT_EQ(std::memcmp(recoloured.Vertices.data(), filled.Vertices.data(), filled.Vertices.size() * sizeof(Vertex)),
                      0);
        }
    }
}

// In the world a point of the layout is a tenth of a unit: the scaling is the last step, so the text is where the same
// text drawn in points and then scaled would be, to the bit.
TEST_F(TextMeshTest, AScaledTextLiesWhereItsPointsScaledLie) {
    settings.Style = FontStyleFlags::Underline;
    const TextLayout layout = LayOut("Top <i>spin</i> ace");
    const TextEffects effects{.Outline = TextOutline{.Thickness = 1}};
    Mesh inPoints;
    AddTextQuads(inPoints, layout, effects, FaceColor);
    Mesh scaled;
    AddTextQuads(scaled, layout, effects, FaceColor, 0.1f);

    ASSERT_EQ(scaled.Vertices.size(), inPoints.Vertices.size());
    ASSERT_FALSE(scaled.Vertices.empty());
    EXPECT_EQ(scaled.Indices, inPoints.Indices);
    for (std::size_t i = 0; i < scaled.Vertices.size(); ++i) {
        const Vertex& vertex = scaled.Vertices[i];
        const Vertex& unscaled = inPoints.Vertices[i];
        EXPECT_EQ(vertex.Position, unscaled.Position * 0.1f) << "vertex " << i;
        EXPECT_EQ(vertex.Uv, unscaled.Uv) << "vertex " << i;
        EXPECT_EQ(vertex.Uv1, unscaled.Uv1) << "vertex " << i;
        EXPECT_EQ(vertex.Uv2, unscaled.Uv2) << "vertex " << i;
        EXPECT_EQ(vertex.Tint, unscaled.Tint) << "vertex " << i;
    }
}

} // namespace

} // namespace Quandrel::Engine
