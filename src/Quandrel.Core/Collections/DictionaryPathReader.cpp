/*
 * Walks a JSON tree along a slash-separated path and converts the node it reaches. The getters
 * with a fallback go through Get, which asks Find whether the path exists and then lets operator[]
 * make a reader for that node, on which the As conversion runs. Conversions start from the node's
 * text, so a number and a string holding the same digits take the same route.
 */
#include "Quandrel.Core/Collections/DictionaryPathReader.h"

#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Text/Strings.h"

#include <functional>

namespace Quandrel {

// Returns null when a key is missing, but throws when a node on the way is not an object. If
// "bots" holds a number, "bots/ftue" throws, and no fallback is used. The pointer leads into this
// reader's data, so it must not outlive it.
const Json* DictionaryPathReader::Find(std::string_view path) const {
    const Json* node = &data;
    for (const std::string& key : Split(path, "/")) {
        if (!node->IsObject()) {
            throw QdException("Unexpected type: " + std::string(node->KindName()));
        }
        node = node->Find(key);
        // Leaves before the next round would dereference the null node; the null then tells the
        // caller that the path is missing.
        if (node == nullptr) {
            break;
        }
    }
    return node;
}

DictionaryPathReader DictionaryPathReader::operator[](std::string_view path) const {
    // Joined to the path that led here, so that an error deep down names the whole way: a reader
    // at "/bots" asked for "ftue" reports "/bots/ftue".
    const std::string fullPath = keyPath + "/" + std::string(path);
    const Json* node = Find(path);
    if (node == nullptr) {
        throw PathNotFoundException(fullPath);
    }
    // The new reader holds its own Json, not a pointer into this one, so it may outlive its
    // parent.
    return DictionaryPathReader(*node, fullPath);
}

std::vector<std::string> DictionaryPathReader::AsStrings() const {
    return ToArrayOf(data.Items(), &Json::ToString);
}

bool DictionaryPathReader::AsBool() const {
    return ToBool(As_string());
}

int DictionaryPathReader::AsInt() const {
    return ToInt(As_string());
}

float DictionaryPathReader::AsFloat() const {
    return SafeParseToFloat(As_string());
}

// Accepts an array of exactly two items and returns their texts in the order written; the type
// name serves the error message alone.
std::vector<std::string> DictionaryPathReader::Bounds(const std::string& typeName) const {
    if (!data.IsArray() || data.Items().size() != 2) {
        throw QdException("Badly formatted " + typeName + ").");
    }
    return AsStrings();
}

FClosedInterval DictionaryPathReader::AsFClosedInterval() const {
    const auto bounds = Bounds("FClosedInterval");
    return {SafeParseToFloat(bounds.front()), SafeParseToFloat(bounds.back())};
}

IClosedInterval DictionaryPathReader::AsIClosedInterval() const {
    const auto bounds = Bounds("IClosedInterval");
    return {ToInt(bounds.front()), ToInt(bounds.back())};
}

// The fallback is used only if there is one and the path is missing. In the other cases operator[]
// looks the path up again, and throws PathNotFoundException if it is missing. std::invoke lets the
// conversion be a member function pointer or a lambda.
template <class T, class Convert>
T DictionaryPathReader::Get(std::string_view path, std::optional<T> fallback, Convert convert) const {
    return fallback && Find(path) == nullptr ? *fallback : std::invoke(convert, (*this)[path]);
}

bool DictionaryPathReader::GetBool(std::string_view path, std::optional<bool> fallback) const {
    return Get(path, fallback, &DictionaryPathReader::AsBool);
}

int DictionaryPathReader::GetInt(std::string_view path, std::optional<int> fallback) const {
    return Get(path, fallback, &DictionaryPathReader::AsInt);
}

float DictionaryPathReader::GetFloat(std::string_view path, std::optional<float> fallback) const {
    return Get(path, fallback, &DictionaryPathReader::AsFloat);
}

// The value is read as a whole number of seconds, since it goes through AsInt.
TimeSpan DictionaryPathReader::GetTimeSpanFromSecs(std::string_view path, std::optional<TimeSpan> fallback) const {
    return Get(path, fallback, [](const DictionaryPathReader& node) { return TimeSpan::FromSeconds(node.AsInt()); });
}

FClosedInterval DictionaryPathReader::GetFClosedInterval(std::string_view path, std::optional<FClosedInterval> fallback) const {
    return Get(path, fallback, &DictionaryPathReader::AsFClosedInterval);
}

// Always passes a fallback, so a missing path gives {min, max} and does not throw.
FClosedInterval DictionaryPathReader::GetFClosedInterval(std::string_view path, float min, float max) const {
    return GetFClosedInterval(path, FClosedInterval{min, max});
}

IClosedInterval DictionaryPathReader::GetIClosedInterval(std::string_view path, std::optional<IClosedInterval> fallback) const {
    return Get(path, fallback, &DictionaryPathReader::AsIClosedInterval);
}

IClosedInterval DictionaryPathReader::GetIClosedInterval(std::string_view path, int min, int max) const {
    return GetIClosedInterval(path, IClosedInterval{min, max});
}

} // namespace Quandrel
