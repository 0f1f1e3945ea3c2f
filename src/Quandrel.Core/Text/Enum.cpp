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

} // namespace Quandrel::Detail
