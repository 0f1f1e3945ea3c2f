/*
 * Reads numbers, dates, durations and enumerations out of JSON values for FromJson, with Require
 * turning a failed parse into a JsonException, and splits the name lists that FieldVisitor walks.
 */
#include "Quandrel.Core/Json/JsonConvert.h"

#include "Quandrel.Core/Text/Strings.h"

#include <algorithm>
#include <stdexcept>

namespace Quandrel::Detail {

namespace {

template <class T>
T Require(std::optional<T> parsed, const std::string& kind) {
    if (!parsed) {
        throw JsonException("The JSON string is not " + kind + ".");
    }
    return *parsed;
}

} // namespace

std::string_view TakeFieldName(std::string_view& names) {
    // The name is taken before the prefix goes. "Firm, Hard" gives "Firm" and leaves "Hard"; the
    // last name leaves an empty list.
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
    return name;
}

double ReadReal(const Json& json) {
    return json.IsString() ? Require(TryParseDouble(json.AsString()), "a number") : json.AsDouble();
}

DateTime ReadDateTime(const Json& json) {
    const DateTime time = Require(DateTime::TryParse(json.AsString()), "a date and time");
    // A UTC result from text without a final Z came from an explicit offset and is converted to
    // local time; text ending in Z stays UTC.
    const bool hasOffset = time.Kind() == DateTimeKind::Utc && !json.AsString().ends_with('Z');
    return hasOffset ? time.ToLocalTime() : time;
}

DateTimeOffset ReadDateTimeOffset(const Json& json) {
    return Require(DateTimeOffset::TryParse(json.AsString()), "a date and time");
}

TimeSpan ReadTimeSpan(const Json& json) {
    return Require(TimeSpan::TryParse(json.AsString()), "a duration");
}

Decimal ReadDecimal(const Json& json) {
    try {
        return Decimal::From(ReadReal(json));
    } catch (const std::overflow_error& error) {
        // Rethrown so that callers need to catch only JsonException.
        throw JsonException(error.what());
    }
}

int ReadEnum(const Json& json, std::span<const EnumEntry> entries) {
    // Only names are looked up in entries; a number is returned as it stands.
    return json.IsString() ? Require(ValueIn(entries, json.AsString(), true), "a known name") : json.AsInt();
}

} // namespace Quandrel::Detail
