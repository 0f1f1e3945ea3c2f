#include "Engine/Graphics/PropertyId.h"

#include <algorithm>
#include <deque>
#include <string>

namespace Quandrel::Engine {

namespace {

std::deque<std::string>& KnownNames() {
    static std::deque<std::string> names;
    return names;
}

} // namespace

PropertyId::PropertyId(std::string_view name) {
    auto& names = KnownNames();
    index = static_cast<unsigned>(std::ranges::find(names, name) - names.begin());
    if (index == names.size()) {
        names.emplace_back(name);
    }
}

PropertyId PropertyId::MainTexture() {
    static const PropertyId id("_MainTex");
    return id;
}

} // namespace Quandrel::Engine
