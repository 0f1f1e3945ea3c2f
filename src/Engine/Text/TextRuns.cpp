#include "Engine/Text/TextRuns.h"

#include "Engine/Text/Font.h"
#include "Engine/Text/Unicode.h"

#include <algorithm>
#include <optional>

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

/// The script of the first letter, as the shaper takes it.
std::optional<int> ScriptOfPiece(std::span<const StyledCharacter> piece) {
    for (const StyledCharacter& character : piece) {
        if (const std::optional<int> script = Unicode::ScriptOf(character.Code)) {
            return script;
        }
    }
    return std::nullopt;
}

} // namespace

TextRuns::TextRuns(std::string_view text, const TextSettings& settings)
    : characters(ParseRichText(text, settings)), codes(characters.size(), U'\0') {
    std::ranges::transform(characters, codes.begin(), [](const StyledCharacter& character) { return Printable(character.Code); });

    const Font& mainFont = *settings.Font; // with its fallbacks
    const auto fontAt = [&](std::size_t index) { return &mainFont.FontFor(characters[index].Code); };
    for (std::size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        const Font* font = fontAt(begin);
        do {
            ++end;
        } while (end < characters.size() && fontAt(end) == font && characters[end].Size == characters[begin].Size &&
                 !EndsPiece(begin, end));
        runs.push_back({.Font = font, .Begin = begin, .End = end});
    }
}

std::span<const TextRuns::Run> TextRuns::RunsFrom(std::size_t character) const {
    const auto first = std::ranges::partition_point(runs, [character](const Run& run) { return run.End <= character; });
    return {first, runs.end()};
}

bool TextRuns::EndsPiece(std::size_t begin, std::size_t end) const {
    if (end - begin < ShortestPiece || !EndsPhrase(characters[end - 1].Code)) {
        return false;
    }
    const std::optional<int> next = Unicode::ScriptOf(characters[end].Code);
    return next && next == ScriptOfPiece(std::span(characters).subspan(begin, end - begin));
}

} // namespace Quandrel::Engine
