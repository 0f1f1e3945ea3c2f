/*
 * Searches lists of enumerator entries by value or by name, as plain code that the header's
 * templates share for their enumerations. Values travel as int, and the first matching entry wins
 * in either direction.
 */
#include "Quandrel.Core/Text/Enum.h"

#include "Quandrel.Core/Text/Strings.h"

#include <algorithm>

namespace Quandrel::Detail {

std::string NameIn(std::span<const EnumEntry> entries, int value) {
    const auto found = std::ranges::find(entries, value, &EnumEntry::Value);
    return found != entries.end() ? std::string(found->Name) : std::to_string(value);
}

std::string CamelNameIn(std::span<const EnumEntry> entries, int value) {
    return FirstCharToLowerCase(NameIn(entries, value));
}

std::optional<int> ValueIn(std::span<const EnumEntry> entries, std::string_view name, bool ignoreCase) {
    for (const EnumEntry& entry : entries) {
        if (entry.Name == name || (ignoreCase && EqualsIgnoringCase(entry.Name, name))) {
            return entry.Value;
        }
    }
    return std::nullopt;
}

// A name is tried first. A number counts only if an entry has it: with values 0 and 1, "1" gives 1
// and "7" gives nothing.
std::optional<int> ValueOrNumberIn(std::span<const EnumEntry> entries, std::string_view text, bool ignoreCase) {
    if (const auto named = ValueIn(entries, text, ignoreCase)) {
        return named;
    }
    const auto number = TryParseInt(text);
    const bool isDefined = number && std::ranges::find(entries, *number, &EnumEntry::Value) != entries.end();
    return isDefined ? number : std::nullopt;
}

} // namespace Quandrel::Detail
