/*
 * Reads environment variables as typed values. The typed getters all pass through one template
 * that fetches the text, parses it and picks between value, fallback and exception; they differ
 * only in parser and type name. Time spans are read as whole numbers and then scaled by their
 * unit.
 */
#include "Quandrel.Core/Environment/QdEnv.h"

#include "Quandrel.Core/Environment/QdHostname.h"
#include "Quandrel.Core/Text/Strings.h"

#include <cstdlib>
#include <functional>

namespace Quandrel::QdEnv {

namespace {

// `parse` may return a plain value or an optional, since either converts to `std::optional<T>`. An
// empty result counts as not set: "abc" for an int with fallback 5 gives 5.
template <class T, class Parse>
T Read(const std::string& name, const std::optional<T>& fallback, const std::string& typeName, Parse parse) {
    if (const auto text = TryGetString(name)) {
        if (const std::optional<T> value = parse(*text)) {
            return *value;
        }
    }
    if (!fallback) {
        throw MissingEnvVarException(name, typeName);
    }
    return *fallback;
}

} // namespace

std::optional<std::string> TryGetString(const std::string& name) {
    const char* text = std::getenv(name.c_str());
    // Copied into a string, since a later `setenv` may change the buffer that `getenv` points to.
    return text == nullptr || IsNullOrWhitespace(text) ? std::nullopt : std::optional<std::string>(text);
}

std::string GetString(const std::string& name, std::optional<std::string> fallback) {
    return Read(name, fallback, "String", std::identity());
}

bool GetBool(const std::string& name, std::optional<bool> fallback) {
    return Read(name, fallback, "Boolean", TryParseBool);
}

float GetFloat(const std::string& name, std::optional<float> fallback) {
    return Read(name, fallback, "Single", [](const std::string& text) { return TrySafeParseToFloat(text, Culture::Current()); });
}

int GetInt(const std::string& name, std::optional<int> fallback) {
    return Read(name, fallback, "Int32", TryParseInt);
}

TimeSpan GetTimeSpanMilliseconds(const std::string& name, std::optional<int> fallback) {
    return QdTime::Ms(GetInt(name, fallback));
}

TimeSpan GetTimeSpanSeconds(const std::string& name, std::optional<int> fallback) {
    return QdTime::Secs(GetInt(name, fallback));
}

TimeSpan GetTimeSpanMinutes(const std::string& name, std::optional<int> fallback) {
    return QdTime::Mins(GetInt(name, fallback));
}

std::string GetIpAddress(const std::string& name, std::optional<std::string> fallback) {
    // The resolver returns a plain string, so a name that cannot be resolved throws
    // `UnresolvableHostnameException`; the fallback serves a missing or blank variable.
    return Read(name, fallback, "String", QdHostname::ResolveForIPv4);
}

DottedVersion GetVersion(const std::string& name, std::optional<DottedVersion> fallback) {
    return Read(name, fallback, "Version", DottedVersion::TryParse);
}

} // namespace Quandrel::QdEnv
