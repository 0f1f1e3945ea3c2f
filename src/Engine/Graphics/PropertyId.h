#pragma once

#include <compare>
#include <string_view>

namespace Quandrel::Engine {

/// The name of a shader property, such as "_Color", as a number that is quick to compare.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}

    auto operator<=>(const PropertyId&) const = default;

    static PropertyId MainTexture();

private:
    unsigned index;
};

} // namespace Quandrel::Engine
