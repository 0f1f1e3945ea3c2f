#pragma once

#include "Engine/Text/FigureRuns.h"
#include "Engine/Text/GlyphBlocks.h"
#include "Engine/Text/GlyphField.h"
#include "Engine/Text/ShapedRunCache.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace Quandrel::Engine {

/// A font file: shapes runs of characters and turns glyphs into distance fields. One thread at a time: it may be made and
/// prepared on one and then used on another.
class Typeface {
public:
    /// Throws when the file is missing, not a font or cut short.
    Typeface(const std::filesystem::path& file, int samplesPerEm);
    ~Typeface();

    /// Whether a font file of this size holds every table that its first bytes list. Four kilobytes hold any list.
    static bool IsWhole(std::string_view start, std::uintmax_t fileSize);
    static constexpr std::size_t ListBytes = 4096;

    /// In ems from the baseline, all positive.
    float Ascender() const { return ascender; }
    float Descender() const { return descender; }
    float CapHeight() const { return capHeight; }

    bool HasCharacter(char32_t character) const;

    /// Applies kerning but no ligatures, which character spacing would leave standing out. A run shaped before is given
    /// as it was then, since a screen lays out the same texts each time it is built; a count, once the typeface is prepared,
    /// is put together from its figures (`FigureRuns`).
    std::vector<ShapedGlyph> Shape(std::u32string_view run) const;
    /// Whether `Shape` has the run as it was shaped before.
    bool HasShaped(std::u32string_view run) const { return shapedRuns.Find(run).has_value(); }

    /// Every glyph that runs of these characters can show them with: each character as it shapes alone, and as it shapes in a
    /// run of each script among those of the characters that the font has. A run takes the script of its first letter, and a
    /// font may draw a character differently in each script, such as the figures of a name among Latin letters.
    std::set<GlyphId> FormsOf(std::u32string_view characters) const;

    /// Sets up now what the first shaped run would: the shaper's tables and the room for shaped runs; and learns how it sets
    /// figures. A millisecond or two.
    void Prepare() const;

    /// Takes a few milliseconds; empty for a glyph that draws nothing.
    GlyphField MakeField(GlyphId glyph) const;

private:
    struct Handles;

    /// In the script that the run's first letter is written in, unless it is given (as the tag of its four-letter code).
    std::vector<ShapedGlyph> ShapeAnew(std::u32string_view run, std::uint32_t script = 0) const;

    struct Ink {
        Vector2 Min;
        Vector2 Max;
    };
    /// Where a glyph draws, in ems: each glyph of each new run asks, and the shaper works it out from the outline each time.
    Ink InkOf(GlyphId glyph) const;

    std::unique_ptr<Handles> handles;
    mutable ShapedRunCache shapedRuns;
    mutable FigureRuns figures;
    mutable GlyphBlocks<std::optional<Ink>> inks;
    /// Whether it has each of the first characters, which every text asks about: 0 until asked, then 1 or 2.
    mutable std::array<std::uint8_t, 128> hasPlainCharacter{};
    float emsPerUnit = 0;
    float ascender = 0;
    float descender = 0;
    float capHeight = 0;
};

} // namespace Quandrel::Engine
