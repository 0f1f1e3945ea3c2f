#include "Engine/Text/TextLayout.h"

#include "Engine/Text/Font.h"
#include "Engine/Text/LineBreaker.h"
#include "Engine/Text/Unicode.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Quandrel::Engine {

namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
constexpr int AutoSizeSteps = 9;

float LimitOf(float length) {
    return length > 0 ? length : Unlimited;
}

Vector2 MarginSize(const TextMargin& margin) {
    return {margin.Left + margin.Right, margin.Top + margin.Bottom};
}

float LargestSize(const TextSettings& settings) {
    return settings.AutoSizing ? settings.FontSizeMax.value_or(settings.FontSize) : settings.FontSize;
}

std::size_t MaxLines(const TextSettings& settings) {
    return static_cast<std::size_t>(std::max(settings.MaxLines.value_or(std::numeric_limits<int>::max()), 1));
}

/// Finds the size for an auto-sized text by halving the sizes between the smallest one and the largest, which does not fit,
/// `AutoSizeSteps` times. Whether a size fits does not go down as the size does, so any size at or below one that fits fits
/// too, and any at or above one that does not does not either. The search asks first about the two sizes it would end
/// between if the text took room in proportion to its size, and then only about what those leave open: its answer is that
/// of halving by asking about each size in turn.
class SizeSearch {
public:
    SizeSearch(std::span<const TextGlyph> glyphs, const TextSettings& settings, Vector2 limit)
        : glyphs(glyphs), settings(settings), limit(limit) {}

    float Run() && {
        float tooLarge = LargestSize(settings);
        if (!settings.AutoSizing || Fits(tooLarge)) {
            return tooLarge;
        }

        // As the halving would, the smallest size counts as fitting without being asked about.
        float best = std::min(settings.FontSizeMin.value_or(settings.FontSize / 2), tooLarge);
        fitting = best;
        Guess(best, tooLarge);
        for (int step = 0; step < AutoSizeSteps; ++step) {
            const float middle = (best + tooLarge) / 2;
            (Fits(middle) ? best : tooLarge) = middle;
        }
        return best;
    }

private:
    static constexpr int GuessRounds = 3;

    /// A wrapped text takes other lines at another size, so each round scales from the size last measured.
    void Guess(float smallest, float largest) {
        for (int round = 0; round < GuessRounds; ++round) {
            // At the largest size a wrapped text takes lines in proportion to its size too: its height goes with the
            // square of the size there.
            const bool byLines = settings.WordWrapping && round == 0;
            const Vector2 room =
                (limit + LineBreaker::Tolerance) / glm::max(measured, Vector2(std::numeric_limits<float>::min()));
            const float guess = measuredAt * (byLines ? std::min(room.x, std::sqrt(room.y)) : std::min(room.x, room.y));

            float low = smallest;
            float high = largest;
            for (int step = 0; step < AutoSizeSteps; ++step) {
                const float middle = (low + high) / 2;
                (middle <= guess ? low : high) = middle;
            }
            const int asked = measurements;
            if ((Fits(low) && !Fits(high)) || measurements == asked) {
                return;
            }
        }
    }

    bool Fits(float size) {
        if (size <= fitting || size >= failing) {
            return size <= fitting;
        }
        const LineBreaker breaker(settings, size);
        const std::vector<BrokenLine> lines = breaker.Break(glyphs, limit.x, false);
        measured = breaker.Extent(lines);
        measuredAt = size;
        ++measurements;

        const Vector2 excess = measured - limit;
        const bool fits = std::max(excess.x, excess.y) <= LineBreaker::Tolerance && lines.size() <= MaxLines(settings);
        (fits ? fitting : failing) = size;
        return fits;
    }

    std::span<const TextGlyph> glyphs;
    const TextSettings& settings;
    Vector2 limit;
    float fitting = 0;                                      ///< Every size up to this one fits.
    float failing = std::numeric_limits<float>::infinity(); ///< No size from this one up fits.
    Vector2 measured{};
    float measuredAt = 0;
    int measurements = 0;
};

TextBox InkOf(std::span<const PlacedGlyph> glyphs, float growth) {
    TextBox ink;
    for (const PlacedGlyph& glyph : glyphs) {
        if (glyph.Glyph.Shape.HasInk()) {
            ink.Add(glyph.ToLocal(glyph.Glyph.Shape.InkMin - growth));
            ink.Add(glyph.ToLocal(glyph.Glyph.Shape.InkMax + growth));
        }
    }
    return ink;
}

/// A layout of nothing at `fontSize`, in the storage of `given`.
TextLayout EmptiedAt(float fontSize, TextLayout given) {
    TextLayout layout{.FontSize = fontSize, .Glyphs = std::move(given.Glyphs), .Lines = std::move(given.Lines)};
    layout.Glyphs.clear();
    layout.Lines.clear();
    return layout;
}

/// Sets one text into its area, line by line.
class Typesetter {
public:
    Typesetter(std::span<const TextGlyph> glyphs, const TextSettings& settings, const TextBox& area, TextLayout given)
        : glyphs(glyphs),
          settings(settings),
          area(area),
          limit(LimitOf(area.Size().x), LimitOf(area.Size().y)),
          layout(EmptiedAt(SizeSearch(glyphs, settings, limit).Run(), std::move(given))),
          breaker(settings, layout.FontSize) {}

    TextLayout Run() && {
        std::vector<BrokenLine> lines = breaker.Break(glyphs, limit.x, true);
        const bool hasDroppedLines = DropHiddenLines(lines);
        // A shortened line may gain an ellipsis of a few glyphs.
        layout.Glyphs.reserve(glyphs.size() + 4);
        layout.Lines.reserve(lines.size());
        for (const BrokenLine& line : lines) {
            PlaceLine(line, hasDroppedLines && &line == &lines.back());
        }

        const float height = breaker.Extent(lines).y;
        layout.Bounds.Min.y = -height;
        layout.Bounds.Max.y = 0;
        MoveUp(TopOf(lines, height));
        return std::move(layout);
    }

private:
    bool Cuts() const { return settings.OverflowMode != TextOverflowMode::Overflow; }

    /// A line counts as inside while its baseline is: the fonts' descenders are far deeper than their letters.
    bool DropHiddenLines(std::vector<BrokenLine>& lines) {
        const auto inside = static_cast<std::size_t>(std::ranges::count_if(
            lines, [this](const BrokenLine& line) { return line.Baseline <= limit.y + LineBreaker::Tolerance; }));
        const std::size_t fitting = std::max<std::size_t>(inside, 1);
        const std::size_t shown = std::min(Cuts() ? fitting : lines.size(), MaxLines(settings));

        layout.IsOverflowing = shown > fitting;
        layout.IsTruncated = shown < lines.size();
        lines.resize(shown);
        return layout.IsTruncated;
    }

    /// Drops glyphs from the end until the line fits, with its ellipsis if it gets one. The pen is followed once along
    /// the line, so that a long line costs no more than its length.
    void Shorten(std::vector<TextGlyph>& line) {
        layout.IsTruncated = true;
        const bool marks = settings.OverflowMode == TextOverflowMode::Ellipsis && !line.empty();
        std::vector<TextGlyph> dots = marks ? ShapeText("…", settings).Glyphs : std::vector<TextGlyph>();

        std::vector<float> pens{0};
        pens.reserve(line.size() + 1);
        for (const TextGlyph& glyph : line) {
            pens.push_back(breaker.PenAfter(std::span(&glyph, 1), pens.back()));
        }

        for (std::size_t kept = line.size(); kept > 0; --kept) {
            const TextGlyph& last = line[kept - 1];
            for (TextGlyph& dot : dots) {
                dot.Character = last.Character;
                dot.Character.Code = U'…';
                dot.Character.Position.reset();
            }
            const TextGlyph& end = dots.empty() ? last : dots.back();
            const float width = breaker.PenAfter(dots, pens[kept]) - breaker.GapAfter(end);
            if (!last.IsSpace && width <= limit.x + LineBreaker::Tolerance) {
                line.resize(kept);
                line.insert(line.end(), dots.begin(), dots.end());
                return;
            }
        }
        line.clear();
    }

    void PlaceLine(const BrokenLine& line, bool endsEarly) {
        std::span<const TextGlyph> shown = glyphs.subspan(line.Begin, line.End - line.Begin);
        std::vector<TextGlyph> shortened;
        const bool isTooWide = line.Width > limit.x + LineBreaker::Tolerance;
        if (Cuts() && (isTooWide || endsEarly)) {
            shortened.assign(shown.begin(), shown.end());
            Shorten(shortened);
            shown = shortened;
        }
        layout.IsOverflowing |= line.CutsWord || (isTooWide && !Cuts());

        const std::size_t first = layout.Glyphs.size();
        const float stretch = StretchPerBlank(shown, line.Wraps && !endsEarly);
        float pen = 0;
        for (const TextGlyph& glyph : shown) {
            pen = breaker.StartOf(glyph, pen);
            const float advance = breaker.AdvanceOf(glyph) + breaker.GapAfter(glyph) + (glyph.IsSpace ? stretch : 0);
            layout.Glyphs.push_back({.Glyph = glyph,
                                     .Pen = {pen, -line.Baseline - glyph.Character.Drop.At(layout.FontSize)},
                                     .Size = breaker.SizeOf(glyph),
                                     .Advance = advance});
            pen += advance;
        }

        const auto placed = std::span(layout.Glyphs).subspan(first);
        const float width = shown.empty() ? 0 : pen - breaker.GapAfter(shown.back());
        const float left = LeftOf(placed, width);
        for (PlacedGlyph& glyph : placed) {
            glyph.Pen.x += left;
        }

        layout.Lines.push_back(Describe(line, shown, {left, -line.Baseline}, width));
        layout.Bounds.Add({left, 0});
        layout.Bounds.Add({left + width, 0});
    }

    TextLine Describe(const BrokenLine& line, std::span<const TextGlyph> shown, Vector2 start, float width) const {
        std::u32string codes;
        codes.reserve(shown.size());
        for (const TextGlyph& glyph : shown) {
            codes.push_back(glyph.Character.Code);
        }

        const auto rest = glyphs.subspan(line.End);
        const std::span blanks(rest.begin(), std::ranges::find_if_not(rest, &TextGlyph::IsSpace));
        const int first = line.Begin < glyphs.size() ? glyphs[line.Begin].Character.SourceIndex : 0;
        return {.FirstCharacter = first,
                .CharacterCount = shown.empty() ? 0 : shown.back().Character.SourceIndex + 1 - first,
                .Text = Unicode::Encode(codes),
                .Start = start,
                .Width = width,
                .TrailingBlanks = breaker.WidthOf(blanks)};
    }

    float StretchPerBlank(std::span<const TextGlyph> line, bool wraps) const {
        const HorizontalTextAlignment alignment = settings.Alignment.Horizontal;
        const bool spreads =
            alignment == HorizontalTextAlignment::Flush || (alignment == HorizontalTextAlignment::Justified && wraps);
        const auto blanks = std::ranges::count_if(line, &TextGlyph::IsSpace);
        if (!spreads || blanks == 0) {
            return 0;
        }
        return std::max(area.Size().x - breaker.WidthOf(line), 0.0f) / static_cast<float>(blanks);
    }

    float LeftOf(std::span<const PlacedGlyph> line, float width) const {
        switch (settings.Alignment.Horizontal) {
        case HorizontalTextAlignment::Right: return area.Max.x - width;
        case HorizontalTextAlignment::Center: return area.Center().x - width / 2;
        case HorizontalTextAlignment::Geometry: {
            const TextBox ink = InkOf(line, 0);
            return area.Center().x - (ink.IsEmpty() ? 0 : ink.Center().x);
        }
        default: return area.Min.x;
        }
    }

    float TopOf(std::span<const BrokenLine> lines, float height) const {
        const float middle = area.Center().y;
        switch (settings.Alignment.Vertical) {
        case VerticalTextAlignment::Top: return area.Max.y;
        case VerticalTextAlignment::Middle: return middle + height / 2;
        case VerticalTextAlignment::Bottom: return area.Min.y + height;
        case VerticalTextAlignment::Baseline: return middle + lines.front().Baseline;
        case VerticalTextAlignment::Geometry:
            if (const TextBox ink = layout.Ink(); !ink.IsEmpty()) {
                return middle - ink.Center().y;
            }
            break;
        case VerticalTextAlignment::Capline: break;
        }

        const float capline = lines.front().Baseline - settings.Font->Face().CapHeight() * lines.front().Size;
        return middle + (capline + lines.back().Baseline) / 2;
    }

    void MoveUp(float distance) {
        for (PlacedGlyph& glyph : layout.Glyphs) {
            glyph.Pen.y += distance;
        }
        for (TextLine& line : layout.Lines) {
            line.Start.y += distance;
        }
        layout.Bounds.Min.y += distance;
        layout.Bounds.Max.y += distance;
    }

    std::span<const TextGlyph> glyphs;
    const TextSettings& settings;
    TextBox area;
    Vector2 limit;
    TextLayout layout;
    LineBreaker breaker;
};

} // namespace

void TextBox::Add(Vector2 point) {
    Min = glm::min(Min, point);
    Max = glm::max(Max, point);
}

TextBox TextLayout::Ink(float growth) const {
    return InkOf(Glyphs, growth);
}

Vector2 TextLayout::CaretAt(int character) const {
    const auto next =
        std::ranges::find_if(Glyphs, [&](const PlacedGlyph& glyph) { return glyph.Glyph.Character.SourceIndex >= character; });
    if (next != Glyphs.end()) {
        return next->Pen;
    }
    return Lines.empty() ? Vector2() : Lines.back().Start + Vector2(Lines.back().Width + Lines.back().TrailingBlanks, 0);
}

Vector2 MeasureText(const ShapedText& glyphs, const TextSettings& settings, float width) {
    if (!settings.Font) {
        return {};
    }

    // Auto-sizing will shrink a word that is too long; otherwise it is going to be cut, and takes another line.
    const Vector2 margin = MarginSize(settings.Margin);
    const LineBreaker breaker(settings, LargestSize(settings));
    std::vector<BrokenLine> lines =
        breaker.Break(glyphs.Glyphs, width > 0 ? LimitOf(width - margin.x) : Unlimited, !settings.AutoSizing);
    lines.resize(std::min(lines.size(), MaxLines(settings)));
    return breaker.Extent(lines) + margin;
}

TextBox TextArea(const Rect& rectangle, const TextMargin& margin) {
    return {.Min = rectangle.Min() + Vector2(margin.Left, margin.Bottom),
            .Max = rectangle.Max() - Vector2(margin.Right, margin.Top)};
}

TextLayout LayOutText(const ShapedText& glyphs, const TextSettings& settings, const Rect& rectangle, TextLayout given) {
    if (!settings.Font) {
        return {};
    }

    return Typesetter(glyphs.Glyphs, settings, TextArea(rectangle, settings.Margin), std::move(given)).Run();
}

} // namespace Quandrel::Engine
