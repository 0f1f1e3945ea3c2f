#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Engine {

/// A glyph's number within its font.
using GlyphId = std::uint32_t;

/// The signed distance to one glyph's edge, sampled on a grid: 128 on the edge, more inside.
struct GlyphField {
    /// How far from the edge, in ems, the values reach 0 and 255.
    static constexpr float Spread = 0.25f;

    int Left = 0; ///< The grid's upper left corner, in samples from the pen position, y up.
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Samples; ///< Row by row, from the top.

    bool operator==(const GlyphField&) const = default;
};

/// A field read where it lies, such as in a font's mapped ".glyphs" file, rather than copied out first.
struct GlyphFieldView {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::span<const std::uint8_t> Samples;

    static GlyphFieldView Of(const GlyphField& field) {
        return {field.Left, field.Top, field.Width, field.Height, field.Samples};
    }
    GlyphField Copied() const { return {Left, Top, Width, Height, {Samples.begin(), Samples.end()}}; }
};

using GlyphFields = std::map<GlyphId, GlyphField>;

/// The content of a font's ".glyphs" file: a table of where each glyph's entry starts, then the entries.
std::string WriteBakedGlyphs(const GlyphFields& fields);

/// The table at the front of a ".glyphs" file, which is all that needs reading before the first glyph is drawn.
class BakedGlyphIndex {
public:
    /// Reads the table alone from the file's content. A damaged table gives an empty index: every glyph is then made on
    /// demand.
    static BakedGlyphIndex Read(std::string_view bytes);

    /// Where the glyph's entry starts; none when it was not baked.
    std::optional<std::size_t> Find(GlyphId glyph) const;
    std::size_t Size() const { return places.size(); }

private:
    struct Place {
        GlyphId Glyph;
        std::uint32_t Offset;
    };

    std::vector<Place> places; ///< By glyph.
};

/// The entry that starts at `offset` of the file's content, where it lies; none when there is no whole entry there.
std::optional<GlyphFieldView> ViewBakedGlyph(std::string_view bytes, std::size_t offset);

} // namespace Quandrel::Engine
