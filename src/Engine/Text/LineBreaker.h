#pragma once

#include "Engine/Math/Vectors.h"
#include "Engine/Text/ShapedText.h"

#include <algorithm>
#include <span>
#include <vector>

namespace Quandrel::Engine {

/// A range of a shaped text that stands on one line, without the blanks at its end.
struct BrokenLine {
    std::size_t Begin = 0;
    std::size_t End = 0;
    float Width = 0;
    float Size = 0;     ///< Of its largest character.
    float Baseline = 0; ///< Down from the top of the text.
    bool Wraps = false; ///< It ends for lack of room, not at a line feed or with the text.
    bool CutsWord = false;
};

/// Cuts a shaped text into lines at one font size, and knows how much room each glyph takes at that size.
class LineBreaker {
public:
    /// Lengths that differ by less than this count as equal, so a text fits the size it was measured at.
    static constexpr float Tolerance = 0.02f;

    LineBreaker(const TextSettings& settings, float fontSize) : settings(settings), fontSize(fontSize) {}

    /// At least one line. A word wider than `width` is cut if `cutWords`, else it sticks out.
    std::vector<BrokenLine> Break(std::span<const TextGlyph> glyphs, float width, bool cutWords) const;

    /// The widest line, and from the first line's ascender to the last one's descender.
    Vector2 Extent(std::span<const BrokenLine> lines) const;

    float WidthOf(std::span<const TextGlyph> line) const;
    /// Where the pen stands after `glyphs`, spacing included, when they start at `pen`.
    float PenAfter(std::span<const TextGlyph> glyphs, float pen = 0) const;

    // In the header, since they are asked of each glyph each time a text is measured or laid out.
    float SizeOf(const TextGlyph& glyph) const { return std::max(glyph.Character.Size.At(fontSize), 0.0f); }

    /// Where a glyph starts when the one before it ended at `pen`.
    float StartOf(const TextGlyph& glyph, float pen) const {
        return glyph.Character.Position ? glyph.Character.Position->At(fontSize) : pen;
    }

    float AdvanceOf(const TextGlyph& glyph) const {
        const bool isWidened = HasFlag(glyph.Character.Style, FontStyleFlags::Bold) && glyph.Shape.Advance > 0;
        return (glyph.Shape.Advance + (isWidened ? BoldExtraAdvance : 0)) * SizeOf(glyph);
    }

    float GapAfter(const TextGlyph& glyph) const {
        if (glyph.Shape.Advance == 0) {
            return 0;
        }
        return (settings.CharacterSpacing + (glyph.IsSpace ? settings.WordSpacing : 0)) * EmsPerSpacingUnit * fontSize;
    }

private:
    static constexpr float EmsPerSpacingUnit = 0.01f;
    static constexpr float BoldExtraAdvance = 0.035f; ///< Ems: makes room for the thicker strokes.

    /// The line that starts at `begin`, with `End` at the start of the next one.
    BrokenLine FillLine(std::span<const TextGlyph> glyphs, std::size_t begin, float width, bool cutWords) const;

    const TextSettings& settings;
    float fontSize;
};

} // namespace Quandrel::Engine
