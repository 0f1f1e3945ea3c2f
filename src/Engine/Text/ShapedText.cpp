#include "Engine/Text/ShapedText.h"

#include "Engine/Text/Font.h"
#include "Engine/Text/Unicode.h"

#include <boost/container_hash/hash.hpp>

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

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
void AppendRun(std::vector<TextGlyph>& glyphs, const Font& font, std::span<const StyledCharacter> run,
               std::u32string_view codes) {
    for (const ShapedGlyph& shape : font.Face().Shape(codes)) {
        const StyledCharacter& character = run[shape.Character];
        glyphs.push_back(
            {.Font = &font, .Shape = shape, .Character = character, .IsSpace = Unicode::IsWhiteSpace(character.Code)});
    }
}

void MarkLineBreaks(std::vector<TextGlyph>& glyphs) {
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

/// A run of one font and one size that is longer than this is shaped in pieces, so that a paragraph can be shaped a piece a
/// frame ahead of its showing. A piece ends only after a blank or a full stop, where the next begins with a letter in the
/// script that the piece is written in: neither the shaper's kerning nor the script that it finds for a piece reaches across
/// such a break, so each glyph comes out as it would in the run shaped whole.
constexpr std::size_t ShortestPiece = 32;

/// After which characters a piece may end.
bool EndsPhrase(char32_t code) {
    constexpr char32_t ideographicComma = U'\u3001';
    constexpr char32_t ideographicFullStop = U'\u3002';
    return Unicode::IsWhiteSpace(code) || code == ideographicComma || code == ideographicFullStop;
}

/// The text's characters, in the runs that are each shaped as one: of one font and one size, and short of a paragraph.
class Runs {
public:
    Runs(std::string_view text, const TextSettings& settings)
        : characters(ParseRichText(text, settings)), codes(characters.size(), U'\0'), mainFont(*settings.Font) {
        std::ranges::transform(characters, codes.begin(),
                               [](const StyledCharacter& character) { return Printable(character.Code); });
    }

    std::size_t Size() const { return characters.size(); }

    /// Calls `each(font, characters, codes)` for each run in turn while it gives true.
    template <typename Each>
    void Visit(Each each) const {
        const auto fontAt = [&](std::size_t index) { return &mainFont.FontFor(characters[index].Code); };
        for (std::size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
            const Font* font = fontAt(begin);
            do {
                ++end;
            } while (end < characters.size() && fontAt(end) == font && characters[end].Size == characters[begin].Size &&
                     !EndsPiece(begin, end));
            if (!each(*font, std::span(characters).subspan(begin, end - begin),
                      std::u32string_view(codes).substr(begin, end - begin))) {
                return;
            }
        }
    }

private:
    /// Whether the piece that begins at `begin` may end before `end`.
    bool EndsPiece(std::size_t begin, std::size_t end) const {
        if (end - begin < ShortestPiece || !EndsPhrase(characters[end - 1].Code)) {
            return false;
        }
        const std::optional<int> next = Unicode::ScriptOf(characters[end].Code);
        return next && next == ScriptOfPiece(begin, end);
    }

    /// The script of its first letter, as the shaper takes it.
    std::optional<int> ScriptOfPiece(std::size_t begin, std::size_t end) const {
        for (std::size_t index = begin; index < end; ++index) {
            if (const std::optional<int> script = Unicode::ScriptOf(characters[index].Code)) {
                return script;
            }
        }
        return std::nullopt;
    }

    std::vector<StyledCharacter> characters;
    std::u32string codes; ///< What the font is shown of each character.
    const Font& mainFont; ///< With its fallbacks.
};

} // namespace

ShapedText ShapeText(std::string_view text, const TextSettings& settings) {
    if (!settings.Font) {
        return {};
    }

    const Runs runs(text, settings);
    ShapedText shaped{.Source = ShapingHash(text, settings)};
    std::vector<TextGlyph>& glyphs = shaped.Glyphs;
    glyphs.reserve(runs.Size());
    runs.Visit([&glyphs](const Font& font, std::span<const StyledCharacter> run, std::u32string_view codes) {
        AppendRun(glyphs, font, run, codes);
        return true;
    });

    if (settings.WordWrapping) {
        MarkLineBreaks(glyphs);
    }
    return shaped;
}

ShapingAhead ShapeRunsAhead(std::string_view text, const TextSettings& settings, ShapingAhead at, std::size_t characters) {
    if (at.IsDone || !settings.Font) {
        return {.Next = at.Next, .IsDone = true};
    }

    const Runs runs(text, settings);
    std::size_t begin = 0;
    runs.Visit([&](const Font& font, std::span<const StyledCharacter>, std::u32string_view codes) {
        const std::size_t end = begin + codes.size();
        if (end > at.Next && !font.Face().HasShaped(codes)) {
            font.Face().Shape(codes);
        }
        begin = end;
        return end < at.Next + characters;
    });
    return {.Next = begin, .IsDone = begin == runs.Size()};
}

std::size_t ShapingHash(std::string_view text, const TextSettings& settings) {
    std::size_t hash = std::hash<std::string_view>{}(text);
    boost::hash_combine(hash, settings.Font ? settings.Font->Identity() : 0);
    boost::hash_combine(hash, std::to_underlying(settings.Style));
    return hash;
}

bool ShapesAlike(const TextSettings& a, const TextSettings& b) {
    return a.Font == b.Font && a.Style == b.Style && a.Language == b.Language && a.RichText == b.RichText &&
           a.WordWrapping == b.WordWrapping;
}

} // namespace Quandrel::Engine
