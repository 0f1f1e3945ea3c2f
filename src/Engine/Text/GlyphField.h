#pragma once

#include <cstdint>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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

using GlyphFields = std::map<GlyphId, GlyphField>;

/// The content of a font's ".glyphs" file.
std::string WriteBakedGlyphs(const GlyphFields& fields);

/// Where each glyph's entry starts in the content of a ".glyphs" file. It stops at the first damaged entry: whatever is
/// left out is made on demand.
using BakedGlyphIndex = std::unordered_map<GlyphId, std::size_t>;
BakedGlyphIndex IndexBakedGlyphs(std::string_view bytes);

/// The entry that starts at `offset`; none when there is no whole entry there.
std::optional<GlyphField> ReadBakedGlyph(std::istream& file, std::size_t offset);

} // namespace Quandrel::Engine
