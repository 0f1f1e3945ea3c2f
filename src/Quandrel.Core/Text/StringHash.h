#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Quandrel {

/// Hashes every kind of string alike, so that a map keyed by strings is searched by a view or a literal without a copy.
struct StringHash {
    using is_transparent = void;

    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// Keyed by strings, searched by any kind of string. Its values stay where they are while others come and go.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

} // namespace Quandrel
