#include "Engine/Graphics/PropertyId.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace Quandrel::Engine {

namespace {

/// Hashes a name however it is held, so that a look-up by a view makes no string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

/// Each name's number, given in the order in which names are first met.
std::unordered_map<std::string, unsigned, NameHash, std::equal_to<>>& KnownNames() {
    static std::unordered_map<std::string, unsigned, NameHash, std::equal_to<>> names;
    return names;
}

} // namespace

PropertyId::PropertyId(std::string_view name) {
    // Materials are set by name as screens are built: a hashed look-up reads one bucket rather than every name known.
    auto& names = KnownNames();
    const auto known = names.find(name);
    index = known != names.end() ? known->second : names.emplace(name, static_cast<unsigned>(names.size())).first->second;
}

PropertyId PropertyId::MainTexture() {
    static const PropertyId id("_MainTex");
    return id;
}

} // namespace Quandrel::Engine
