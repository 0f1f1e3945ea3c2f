#include "Quandrel.Core/Diagnostics/TypeName.h"

#include <boost/core/demangle.hpp>

namespace Quandrel {

std::string FullNameOf(const std::type_info& type) {
    std::string name = boost::core::demangle(type.name());
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
        name.replace(at, 2, ".");
    }
    return name;
}

std::string ShortNameOf(const std::type_info& type) {
    std::string name = FullNameOf(type);
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind('.') + 1);
}

} // namespace Quandrel
