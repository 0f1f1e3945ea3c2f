#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Text/ShapedText.h"

#include <array>
#include <limits>
#include <string>
#include <vector>

namespace Quandrel::Engine {

/// A box that grows to hold the points added to it.
struct TextBox {
    Vector2 Min{std::numeric_limits<float>::infinity()};
    Vector2 Max{-std::numeric_limits<float>::infinity()};

    void Add(Vector2 point);
    bool IsEmpty() const { return Min.x > Max.x; }
    Vector2 Center() const { return (Min + Max) / 2.0f; }
    Vector2 Size() const { return Max - Min; }

    bool operator==(const TextBox&) const = default;
};

/// A glyph with its size and place.
struct PlacedGlyph {
    TextGlyph Glyph;
    Vector2 Pen{}; ///< On the baseline, at its left.
    float Size = 0;
    float Advance = 0; ///< To the next glyph's pen.

    /// Where a point of the glyph, in ems, is drawn: scaled, and slanted when italic.
    Vector2 ToLocal(Vector2 ems) const {
        ems += Glyph.Shape.Offset;
        if (IsSlanted()) {
            ems.x += (ems.y - ItalicPivot) * ItalicSlant;
        }
        return Pen + ems * Size;
    }

    /// `ToLocal` of the corners of a box upright in ems, given by its left and right and its bottom and top: bottom-left,
    /// bottom-right, top-left, top-right. Each side of an upright glyph is placed once for both its corners, by the same
    /// steps and so to the same bits. In the header, as it is asked for each coat of each glyph.
    std::array<Vector2, 4> CornersToLocal(const std::array<float, 2>& xs, const std::array<float, 2>& ys) const {
        if (IsSlanted()) {
            return {ToLocal({xs[0], ys[0]}), ToLocal({xs[1], ys[0]}), ToLocal({xs[0], ys[1]}), ToLocal({xs[1], ys[1]})};
        }
        const Vector2 bottomLeft = Pen + (Vector2(xs[0], ys[0]) + Glyph.Shape.Offset) * Size;
        const Vector2 topRight = Pen + (Vector2(xs[1], ys[1]) + Glyph.Shape.Offset) * Size;
        return {bottomLeft, Vector2(topRight.x, bottomLeft.y), Vector2(bottomLeft.x, topRight.y), topRight};
    }

    bool IsSlanted() const { return HasFlag(Glyph.Character.Style, FontStyleFlags::Italic); }

    static constexpr float ItalicSlant = 0.22f;
    static constexpr float ItalicPivot = 0.35f; ///< Ems above the baseline: slanting about it leaves a centred word centred.
};

struct TextLine {
    int FirstCharacter = 0; ///< Both count the characters outside tags.
    int CharacterCount = 0;
    std::string Text; ///< As shown: without tags and trailing blanks, letter case applied.
    Vector2 Start{};  ///< On the baseline.
    float Width = 0;
    float TrailingBlanks = 0; ///< Their width, which takes no part in aligning the line.
};

/// A text set into a rectangle, in the rectangle's space (y up).
struct TextLayout {
    float FontSize = 0; ///< As auto-sizing chose it.
    std::vector<PlacedGlyph> Glyphs;
    std::vector<TextLine> Lines;
    TextBox Bounds;             ///< The lines, from ascender to descender.
    bool IsOverflowing = false; ///< It is drawn outside its area, or a word had to be cut in two.
    bool IsTruncated = false;   ///< Some of it is not shown.

    /// The glyphs as drawn, each grown by so many ems.
    TextBox Ink(float growth = 0) const;

    /// The point of the baseline before a character; the end of the text for any index past it.
    Vector2 CaretAt(int character) const;
};

/// The rectangle that holds a text at its largest size, margins included. It wraps at `width` when that is positive.
/// An empty text is as high as one line.
Vector2 MeasureText(const ShapedText& glyphs, const TextSettings& settings, float width);

/// The part of `rectangle` within the margin, which is all that a layout takes from either: a text laid out in the same
/// area, by settings that differ in no more than their margins, is laid out alike.
TextBox TextArea(const Rect& rectangle, const TextMargin& margin);

/// A side of `rectangle` that has no length sets no limit. The first line is always shown. The layout takes the storage of
/// `given`, one no longer wanted, for its glyphs and lines: a long text's glyphs take kilobytes, and allocating them anew
/// each time may set the heap tidying up.
TextLayout LayOutText(const ShapedText& glyphs, const TextSettings& settings, const Rect& rectangle, TextLayout given = {});

} // namespace Quandrel::Engine
