#pragma once

#include "Quandrel.Core/Text/Format.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quandrel::Games {

/// A string to be shown, with the id and language it was read under when it comes from a dictionary.
/// Any string converts to one: `.Text = Format("{0}/{1}", done, total)`.
class Text {
public:
    static const Text Empty;

    Text() = default;
    Text(const char* value) : value(value) {}
    Text(std::string value, std::optional<std::string> id = {}, std::optional<std::string> language = {}, bool isDebug = false);
    explicit Text(int value, bool isDebug = false);

    /// A text that is no localised content, so that nobody checks whether it fits.
    static Text Debug(std::string value) { return {std::move(value), {}, {}, true}; }

    const std::string& ToString() const { return value; }
    operator const std::string&() const { return value; }

    const std::optional<std::string>& Id() const { return id; }
    const std::optional<std::string>& Language() const { return language; }
    bool IsDebug() const { return isDebug; }

    /// Both count characters. An index out of range throws.
    int Length() const;
    Text operator[](int index) const;

    bool IsNullOrWhitespace() const;

    /// Another wording under the same id and language, as are the results of the operations below.
    Text CreateBasedOnThis(std::string newValue) const { return {std::move(newValue), id, language, isDebug}; }

    /// Throws `FormatException` when the placeholders are malformed or exceed the arguments.
    template <class... Args>
    Text Format(const Args&... args) const {
        return CreateBasedOnThis(Quandrel::Format(value, args...));
    }

    Text ToLower() const;
    Text ToUpper() const;

    /// What stands before the first line feed, and all that follows it.
    std::pair<Text, Text> SplitToTwoLines() const;
    /// The first three lines, empty where there are fewer.
    std::array<Text, 3> SplitToThreeLines() const;

    /// Plain texts, empty ones included.
    std::vector<Text> Split(std::string_view separator) const;

    /// By wording alone.
    bool operator==(const Text& other) const { return value == other.value; }

private:
    std::string value;
    std::optional<std::string> id;
    std::optional<std::string> language;
    bool isDebug = false;
};

inline const Text Text::Empty;

inline Text ToText(std::string value) {
    return value;
}

} // namespace Quandrel::Games

template <>
struct std::hash<Quandrel::Games::Text> {
    std::size_t operator()(const Quandrel::Games::Text& text) const { return std::hash<std::string>{}(text.ToString()); }
};
