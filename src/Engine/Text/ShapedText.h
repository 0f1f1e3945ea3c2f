#pragma once

#include "Engine/Text/RichText.h"
#include "Engine/Text/Typeface.h"

#include <string_view>
#include <vector>

namespace Quandrel::Engine {

/// A glyph of a text, before it has a size or a place.
struct TextGlyph {
    const Engine::Font* Font = nullptr;
    ShapedGlyph Shape;
    StyledCharacter Character;
    bool IsSpace = false;
    bool CanBeginLine = false;

    bool IsLineFeed() const { return Character.Code == U'\n'; }
};

using ShapedText = std::vector<TextGlyph>;

/// Turns a text into glyphs, each from the first font that has it. Empty without a font.
ShapedText ShapeText(std::string_view text, const TextSettings& settings);

/// Whether a text comes out of `ShapeText` the same under both settings: they differ at most in what sizes and places the
/// glyphs, which shaping does not read.
bool ShapesAlike(const TextSettings& a, const TextSettings& b);

} // namespace Quandrel::Engine
