/*
 * Declares the getters for typed environment variables and the exception they throw when there is
 * neither a usable value nor a fallback.
 */
#pragma once

#include "Quandrel.Core/Environment/DottedVersion.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <optional>
#include <string>

namespace Quandrel {

class MissingEnvVarException : public QdException {
public:
    // The type is named only when one is given: "PORT" with "Int32" ends in "'PORT' of type
    // Int32.", and "PORT" alone in "'PORT'."
    explicit MissingEnvVarException(const std::string& name, const std::string& typeName = {})
        : QdException("Unable to find environment variable with name '" + name + "'" +
                      (typeName.empty() ? "" : " of type " + typeName) + ".") {}
};

/// Typed environment variables. One that is missing, blank or malformed gives the fallback, or without one throws.
namespace QdEnv {

// Missing and blank both give an empty optional, so callers cannot tell them apart.
std::optional<std::string> TryGetString(const std::string& name);
std::string GetString(const std::string& name, std::optional<std::string> fallback = std::nullopt);
bool GetBool(const std::string& name, std::optional<bool> fallback = std::nullopt);
float GetFloat(const std::string& name, std::optional<float> fallback = std::nullopt);
int GetInt(const std::string& name, std::optional<int> fallback = std::nullopt);
// The fallback is a count in the variable's own unit, not a `TimeSpan`: 5 means 5 ms here and 5 s
// in the getter for seconds.
TimeSpan GetTimeSpanMilliseconds(const std::string& name, std::optional<int> fallback = std::nullopt);
TimeSpan GetTimeSpanSeconds(const std::string& name, std::optional<int> fallback = std::nullopt);
TimeSpan GetTimeSpanMinutes(const std::string& name, std::optional<int> fallback = std::nullopt);
std::string GetIpAddress(const std::string& name, std::optional<std::string> fallback = std::nullopt);
DottedVersion GetVersion(const std::string& name, std::optional<DottedVersion> fallback = std::nullopt);

} // namespace QdEnv

} // namespace Quandrel
