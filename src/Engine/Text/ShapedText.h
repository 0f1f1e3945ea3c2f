#pragma once

#include "Engine/Text/RichText.h"
#include "Engine/Text/Typeface.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace Quandrel::Engine {

class TextRuns;

/// A glyph of a text, before it has a size or a place.
struct TextGlyph {
    const Engine::Font* Font = nullptr;
    ShapedGlyph Shape;
    StyledCharacter Character;
    bool IsSpace = false;
    bool CanBeginLine = false;

    bool IsLineFeed() const { return Character.Code == U'\n'; }
};

/// A text's glyphs, in the order of its characters.
struct ShapedText {
    std::vector<TextGlyph> Glyphs;
    /// What they were shaped from, as `ShapingHash` gives it: the same for the same text in every run, as their address is
    /// not, so that what is kept by it is found and given up alike each time.
    std::size_t Source = 0;
};

/// Turns a text into glyphs, each from the first font that has it. Empty without a font. With `runs`, those of this text in
/// these settings as shaping it ahead made them (`ShapingAhead::Runs`), rather than its characters read again.
ShapedText ShapeText(std::string_view text, const TextSettings& settings, const TextRuns* runs = nullptr);

/// A hash of a text's characters and of what in its settings shapes it, its font told by the font's name.
std::size_t ShapingHash(std::string_view text, const TextSettings& settings);

/// How far shaping a text ahead has got.
struct ShapingAhead {
    std::size_t Next = 0; ///< The first character of the runs that it has not come to yet.
    bool IsDone = false;
    /// The text's runs, made at its first step and kept for the others: the same text in the same settings goes on with them.
    std::shared_ptr<const TextRuns> Runs;
};

/// Shapes ahead the runs that `ShapeText` would shape the text in, from where it got `at`, until it has gone over
/// `characters` characters or more: each font keeps the runs that it shapes, so that a long text can be shaped over a few
/// quiet frames and `ShapeText` then only puts it together. Each run is shaped whole, as `ShapeText` would shape it, so
/// none of its glyphs changes.
ShapingAhead ShapeRunsAhead(std::string_view text, const TextSettings& settings, ShapingAhead at, std::size_t characters);
/// The steps after the first, which go on over the runs that it read (`at.Runs`), so that they need neither the text nor its
/// settings again.
ShapingAhead ShapeRunsAhead(ShapingAhead at, std::size_t characters);
/// The first step of shaping a text ahead alone: reads it into its runs and shapes none of them, for a caller that gives it a
/// frame of its own, as reading a paragraph costs half as much as shaping a piece of it.
ShapingAhead ReadRunsAhead(std::string_view text, const TextSettings& settings);

/// Whether a text comes out of `ShapeText` the same under both settings: they differ at most in what sizes and places the
/// glyphs, which shaping does not read.
bool ShapesAlike(const TextSettings& a, const TextSettings& b);

} // namespace Quandrel::Engine
