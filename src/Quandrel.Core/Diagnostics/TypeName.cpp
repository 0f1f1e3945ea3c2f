#include "Quandrel.Core/Diagnostics/TypeName.h"

#include <boost/core/demangle.hpp>

#include <map>
#include <mutex>
#include <typeindex>

namespace Quandrel {

namespace {

std::string Demangled(const std::type_info& type) {
    std::string name = boost::core::demangle(type.name());
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
        name.replace(at, 2, ".");
    }
    return name;
}

} // namespace

std::string FullNameOf(const std::type_info& type) {
    // Every logger and resource hold asks for its type's name, many times in the frame that builds a screen.
    static std::mutex guard;
    static std::map<std::type_index, std::string> known;

    const std::lock_guard lock(guard);
    auto found = known.find(type);
    if (found == known.end()) {
        found = known.emplace(type, Demangled(type)).first;
    }
    return found->second;
}

std::string ShortNameOf(const std::type_info& type) {
    std::string name = FullNameOf(type);
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind('.') + 1);
}

} // namespace Quandrel
