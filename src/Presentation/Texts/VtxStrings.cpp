/*
 * Adds rich-text tags to strings: Literal makes angle brackets show as plain characters, and the
 * other two colour chosen words.
 */
#include "Presentation/Texts/VtxStrings.h"

#include "Quandrel.Core/Text/Strings.h"
#include "Quandrel.Games.Core.Engine/Colors/QdColor.h"

namespace Quandrel::Games::Vtx::VtxStrings {

namespace {

std::string Colored(const std::string& words, Engine::Color color) {
    return "<color=" + ToHex(color, true) + ">" + words + "</color>";
}

} // namespace

std::string Literal(std::string_view text) {
    // Each bracket is escaped by itself, so that the text cannot close the escape.
    return ReplaceAll(text, "<", "<noparse><</noparse>");
}

Text ColorDelineate(const Text& text, Engine::Color color, std::string_view separator) {
    // Escaping comes before colouring, or the colour tags would be escaped as well. The escape
    // contains no space, so Split cannot cut through it.
    std::vector<std::string> words = Split(Literal(Trim(text.ToString())), " ");
    // Colours every second word: b and d in "a b c d".
    for (std::size_t i = 1; i < words.size(); i += 2) {
        words[i] = Colored(words[i], color);
    }
    return Join(separator, words);
}

Text ColorFirstWord(const Text& text, Engine::Color color) {
    const std::string& words = text;
    const std::size_t space = words.find(' ');
    // A single word is coloured whole, even with a space after it. In "Play now" only "Play" is
    // coloured.
    if (space == std::string::npos || space + 1 == words.size()) {
        return Colored(words, color);
    }
    return Colored(words.substr(0, space), color) + words.substr(space);
}

} // namespace Quandrel::Games::Vtx::VtxStrings
