#include "Engine/Text/ShapedText.h"

#include "Engine/Text/Font.h"
#include "Engine/Text/Unicode.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

namespace Quandrel::Engine {

namespace {

/// What the font is asked to show: a line feed or tab is a blank to it, and other controls take no room.
char32_t Printable(char32_t code) {
    constexpr char32_t zeroWidthSpace = U'\u200B';
    if (code == U'\n' || code == U'\t') {
        return U' ';
    }
    return code < U' ' ? zeroWidthSpace : code;
}

/// `codes` are what the font is shown of the run's characters.
void AppendRun(ShapedText& glyphs, const Font& font, std::span<const StyledCharacter> run, std::u32string_view codes) {
    for (const ShapedGlyph& shape : font.Face().Shape(codes)) {
        const StyledCharacter& character = run[shape.Character];
        glyphs.push_back(
            {.Font = &font, .Shape = shape, .Character = character, .IsSpace = Unicode::IsWhiteSpace(character.Code)});
    }
}

void MarkLineBreaks(ShapedText& glyphs) {
    std::u32string codes;
    codes.reserve(glyphs.size());
    for (const TextGlyph& glyph : glyphs) {
        codes.push_back(glyph.Character.Code);
    }

    const std::vector<bool> breaks = Unicode::FindLineBreaks(codes);
    for (std::size_t index = 1; index < glyphs.size(); ++index) {
        glyphs[index].CanBeginLine =
            breaks[index] && glyphs[index].Character.SourceIndex != glyphs[index - 1].Character.SourceIndex;
    }
}

} // namespace

ShapedText ShapeText(std::string_view text, const TextSettings& settings) {
    if (!settings.Font) {
        return {};
    }

    const std::vector<StyledCharacter> characters = ParseRichText(text, settings);
    const auto fontAt = [&](std::size_t index) { return &settings.Font->FontFor(characters[index].Code); };
    std::u32string codes(characters.size(), U'\0');
    std::ranges::transform(characters, codes.begin(), [](const StyledCharacter& character) { return Printable(character.Code); });

    ShapedText glyphs;
    glyphs.reserve(characters.size());
    for (std::size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        const Font* font = fontAt(begin);
        do {
            ++end;
        } while (end < characters.size() && fontAt(end) == font && characters[end].Size == characters[begin].Size);
        AppendRun(glyphs, *font, std::span(characters).subspan(begin, end - begin),
                  std::u32string_view(codes).substr(begin, end - begin));
    }

    if (settings.WordWrapping) {
        MarkLineBreaks(glyphs);
    }
    return glyphs;
}

bool ShapesAlike(const TextSettings& a, const TextSettings& b) {
    return a.Font == b.Font && a.Style == b.Style && a.Language == b.Language && a.RichText == b.RichText &&
           a.WordWrapping == b.WordWrapping;
}

} // namespace Quandrel::Engine
