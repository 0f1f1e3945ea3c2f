/*
 * Implements the operations on a text. Changes of case and the splits into two or three lines keep
 * the id, language and debug flag; indexing and Split give plain texts without them.
 */
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

#include "Engine/Text/Unicode.h"
#include "Quandrel.Core/Text/Strings.h"

namespace Quandrel::Games {

Text::Text(std::string value, std::optional<std::string> id, std::optional<std::string> language, bool isDebug)
    : value(std::move(value)), id(std::move(id)), language(std::move(language)), isDebug(isDebug) {}

Text::Text(int value, bool isDebug) : value(FormatValue(value)), isDebug(isDebug) {}

int Text::Length() const {
    return CharCount(value);
}

Text Text::operator[](int index) const {
    // The whole value is decoded on each call. A negative index becomes a huge one in the cast, so
    // at() throws for it too.
    const char32_t character = Engine::Unicode::Decode(value).at(static_cast<std::size_t>(index));
    return Engine::Unicode::Encode({&character, 1});
}

bool Text::IsNullOrWhitespace() const {
    return Quandrel::IsNullOrWhitespace(value);
}

Text Text::ToLower() const {
    return CreateBasedOnThis(Quandrel::ToLower(value));
}

Text Text::ToUpper() const {
    return CreateBasedOnThis(Quandrel::ToUpper(value));
}

std::pair<Text, Text> Text::SplitToTwoLines() const {
    const std::size_t feed = value.find('\n');
    // Without a line feed, substr takes the whole value and the second text is empty.
    return {CreateBasedOnThis(value.substr(0, feed)), CreateBasedOnThis(feed == std::string::npos ? "" : value.substr(feed + 1))};
}

std::array<Text, 3> Text::SplitToThreeLines() const {
    std::vector<std::string> lines = Quandrel::Split(value, "\n");
    // Pads missing lines with empty ones and drops those after the third.
    lines.resize(3);
    return {CreateBasedOnThis(lines[0]), CreateBasedOnThis(lines[1]), CreateBasedOnThis(lines[2])};
}

std::vector<Text> Text::Split(std::string_view separator) const {
    const std::vector<std::string> parts = Quandrel::Split(value, separator);
    return {parts.begin(), parts.end()};
}

} // namespace Quandrel::Games
