#pragma once

#include "Engine/Math/Vectors.h"
#include "Engine/Text/GlyphField.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Quandrel::Engine {

/// A glyph as the font wants it set among its neighbours. Lengths are in ems, y up from the pen position.
struct ShapedGlyph {
    GlyphId Id = 0;
    std::size_t Character = 0; ///< Index of the first character that it shows.
    float Advance = 0;
    Vector2 Offset{};
    Vector2 InkMin{};
    Vector2 InkMax{};

    bool HasInk() const { return InkMax.x > InkMin.x; }
};

/// A font file: shapes runs of characters and turns glyphs into distance fields. One thread at a time.
class Typeface {
public:
    /// Throws when the file is missing or not a font.
    Typeface(const std::filesystem::path& file, int samplesPerEm);
    ~Typeface();

    /// In ems from the baseline, all positive.
    float Ascender() const { return ascender; }
    float Descender() const { return descender; }
    float CapHeight() const { return capHeight; }

    bool HasCharacter(char32_t character) const;

    /// Applies kerning but no ligatures, which character spacing would leave standing out. A run shaped before is given
    /// as it was then, since a screen lays out the same texts each time it is built.
    std::vector<ShapedGlyph> Shape(std::u32string_view run) const;

    /// Takes a few milliseconds; empty for a glyph that draws nothing.
    GlyphField MakeField(GlyphId glyph) const;

private:
    struct Handles;

    std::vector<ShapedGlyph> ShapeAnew(std::u32string_view run) const;

    std::unique_ptr<Handles> handles;
    mutable std::unordered_map<std::u32string, std::vector<ShapedGlyph>> shapedRuns;
    float emsPerUnit = 0;
    float ascender = 0;
    float descender = 0;
    float capHeight = 0;
};

} // namespace Quandrel::Engine
