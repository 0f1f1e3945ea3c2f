/*
 * Fills each line with as many glyphs as fit, then trims, measures and places it. `FillLine` only
 * decides where the next line starts; `Break` takes the blanks off the end and stacks the
 * baselines, and `Extent` reads the finished lines. The pen moves by the same start, advance and
 * gap in breaking and measuring, so both agree on widths.
 */
#include "Engine/Text/LineBreaker.h"

#include "Engine/Text/Font.h"

#include <algorithm>

namespace Quandrel::Engine {

std::vector<BrokenLine> LineBreaker::Break(std::span<const TextGlyph> glyphs, float width, bool cutWords) const {
    std::vector<BrokenLine> lines;
    std::size_t next = 0;
    // Runs once even for an empty text, so that there is always a last line, which `Extent` relies
    // on.
    do {
        BrokenLine line = FillLine(glyphs, next, width, cutWords);
        // Taken before the blanks are trimmed, or the next line would begin with them.
        next = line.End;
        while (line.End > line.Begin && glyphs[line.End - 1].IsSpace) {
            --line.End;
        }

        const auto content = glyphs.subspan(line.Begin, line.End - line.Begin);
        line.Width = WidthOf(content);
        line.Size = content.empty() ? fontSize : 0;
        for (const TextGlyph& glyph : content) {
            line.Size = std::max(line.Size, SizeOf(glyph));
        }

        if (lines.empty()) {
            line.Baseline = settings.Font->Face().Ascender() * line.Size;
        } else {
            line.Baseline = lines.back().Baseline + settings.Font->LineHeight() * std::max(line.Size, fontSize) +
                            settings.LineSpacing * EmsPerSpacingUnit * fontSize;
        }
        lines.push_back(line);
    } while (next < glyphs.size());
    return lines;
}

BrokenLine LineBreaker::FillLine(std::span<const TextGlyph> glyphs, std::size_t begin, float width, bool cutWords) const {
    std::size_t lastBreak = begin;
    float pen = 0;
    for (std::size_t index = begin; index < glyphs.size(); ++index) {
        const TextGlyph& glyph = glyphs[index];
        if (glyph.IsLineFeed()) {
            return {.Begin = begin, .End = index + 1};
        }
        if (glyph.CanBeginLine) {
            lastBreak = index;
        }

        pen = StartOf(glyph, pen) + AdvanceOf(glyph);
        // The gap after this glyph is not yet in the pen, and blanks may run past the width, as
        // they are trimmed if the line ends there.
        if (settings.WordWrapping && !glyph.IsSpace && pen > width + Tolerance) {
            if (lastBreak > begin) {
                return {.Begin = begin, .End = lastBreak, .Wraps = true};
            }
            // At least one glyph stays on the line, however narrow the width; otherwise `Break`
            // would never move on.
            if (cutWords && index > begin) {
                return {.Begin = begin, .End = index, .Wraps = true, .CutsWord = true};
            }
        }
        pen += GapAfter(glyph);
    }
    return {.Begin = begin, .End = glyphs.size()};
}

Vector2 LineBreaker::Extent(std::span<const BrokenLine> lines) const {
    return {std::ranges::max(lines, {}, &BrokenLine::Width).Width,
            lines.back().Baseline + settings.Font->Face().Descender() * lines.back().Size};
}

float LineBreaker::WidthOf(std::span<const TextGlyph> line) const {
    // Spacing stands between glyphs, so the gap after the last one is taken off.
    return line.empty() ? 0 : PenAfter(line) - GapAfter(line.back());
}

float LineBreaker::PenAfter(std::span<const TextGlyph> glyphs, float pen) const {
    for (const TextGlyph& glyph : glyphs) {
        pen = StartOf(glyph, pen) + AdvanceOf(glyph) + GapAfter(glyph);
    }
    return pen;
}

} // namespace Quandrel::Engine
