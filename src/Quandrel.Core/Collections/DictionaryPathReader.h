/*
 * Declares a reader that wraps one JSON node together with the path that led to it. Indexing
 * yields a further reader for a nested node, the As methods convert the node held, and the Get
 * methods combine both steps with an optional fallback.
 */
#pragma once

#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Json/Json.h"
#include "Quandrel.Core/Math/Intervals.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel {

// A type of its own lets a caller catch a missing path apart from malformed data; catching
// QdException takes both.
class PathNotFoundException : public QdException {
public:
    explicit PathNotFoundException(const std::string& path) : QdException("Unable to find path: '" + path + "'") {}
};

/// Reads nested JSON objects by paths such as "bots/ftue/boostDelay".
/// A fallback stands in for a missing path only: a value of the wrong kind throws, except that a bad float reads as 0.
class DictionaryPathReader {
public:
    explicit DictionaryPathReader(Json data, std::string keyPath = {}) : data(std::move(data)), keyPath(std::move(keyPath)) {}

    // Throws PathNotFoundException when the path is missing, so the reader returned has a node
    // behind it.
    DictionaryPathReader operator[](std::string_view path) const;

    // The text that the bool, int and float conversions parse.
    std::string As_string() const { return data.ToString(); }
    std::vector<std::string> AsStrings() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    // The intervals need an array of exactly two items, and throw QdException for anything else.
    FClosedInterval AsFClosedInterval() const;
    IClosedInterval AsIClosedInterval() const;

    // Without a fallback, a missing path throws PathNotFoundException.
    bool GetBool(std::string_view path, std::optional<bool> fallback = std::nullopt) const;
    int GetInt(std::string_view path, std::optional<int> fallback = std::nullopt) const;
    float GetFloat(std::string_view path, std::optional<float> fallback = std::nullopt) const;
    TimeSpan GetTimeSpanFromSecs(std::string_view path, std::optional<TimeSpan> fallback = std::nullopt) const;
    FClosedInterval GetFClosedInterval(std::string_view path, std::optional<FClosedInterval> fallback = std::nullopt) const;
    FClosedInterval GetFClosedInterval(std::string_view path, float min, float max) const;
    IClosedInterval GetIClosedInterval(std::string_view path, std::optional<IClosedInterval> fallback = std::nullopt) const;
    IClosedInterval GetIClosedInterval(std::string_view path, int min, int max) const;

private:
    // Null for a missing key, but a throw when the path runs through something that is not an
    // object.
    const Json* Find(std::string_view path) const;
    std::vector<std::string> Bounds(const std::string& typeName) const;

    template <class T, class Convert>
    T Get(std::string_view path, std::optional<T> fallback, Convert convert) const;

    Json data;
    // Used to build the path in error messages; lookups start from the data and ignore it.
    std::string keyPath;
};

} // namespace Quandrel
