#include "Quandrel.Core/Diagnostics/TypeName.h"

#include "Quandrel.Core/Text/Ascii.h"

#include <boost/core/demangle.hpp>

#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace Quandrel {

namespace {

/// Takes one part of a mangled name off its front: its length in digits, then its identifier. None when the front is
/// something else (a template's arguments, a part said before, a special name).
std::optional<std::string_view> TakePart(std::string_view& rest) {
    std::size_t length = 0;
    std::size_t digits = 0;
    while (digits < rest.size() && IsAsciiDigit(rest[digits]) && length <= rest.size()) {
        length = length * 10 + static_cast<std::size_t>(rest[digits++] - '0');
    }
    if (digits == 0 || rest[0] == '0' || length > rest.size() - digits) {
        return std::nullopt;
    }
    const std::string_view part = rest.substr(digits, length);
    rest.remove_prefix(digits + length);
    return part.starts_with("_GLOBAL_") ? std::nullopt : std::optional(part);
}

/// The name of a class that is neither a template nor in one, nor in a function or an unnamed namespace, such as
/// "N8Quandrel5Games10MessageBusE", read straight from its parts: most types that log or make controls are such, and the
/// general demangler takes about 3 K instructions for each.
std::optional<std::string> PlainName(std::string_view mangled) {
    const bool nested = mangled.starts_with('N') && mangled.ends_with('E');
    std::string_view rest = nested ? mangled.substr(1, mangled.size() - 2) : mangled;
    std::string name;
    name.reserve(rest.size());
    while (!rest.empty()) {
        const std::optional<std::string_view> part = TakePart(rest);
        if (!part || (!nested && !rest.empty())) {
            return std::nullopt;
        }
        if (!name.empty()) {
            name += '.';
        }
        name += *part;
    }
    return name.empty() ? std::nullopt : std::optional(std::move(name));
}

std::string Demangled(const std::type_info& type) {
    if (std::optional<std::string> plain = PlainName(type.name())) {
        return std::move(*plain);
    }
    std::string name = boost::core::demangle(type.name());
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
        name.replace(at, 2, ".");
    }
    return name;
}

struct Names {
    std::string Full;
    std::string Short;
};

Names NamesOf(const std::type_info& type) {
    std::string full = Demangled(type);
    std::string_view unqualified = full;
    unqualified = unqualified.substr(0, unqualified.find('<'));
    std::string shortName(unqualified.substr(unqualified.rfind('.') + 1));
    return {.Full = std::move(full), .Short = std::move(shortName)};
}

/// Every logger and resource hold asks for its type's name, and every control made without a name for its type's, many
/// times in the frame that builds a screen.
const Names& KnownNames(const std::type_info& type) {
    // Never destroyed, so that names can be asked for while statics are torn down; an entry never moves or leaves it.
    static auto* const guard = new std::mutex;
    static auto* const known = new std::unordered_map<const std::type_info*, Names>;

    // By the type's own record: another record of the same type only makes a second entry.
    const std::lock_guard lock(*guard);
    auto found = known->find(&type);
    if (found == known->end()) {
        found = known->emplace(&type, NamesOf(type)).first;
    }
    return found->second;
}

} // namespace

const std::string& FullNameOf(const std::type_info& type) {
    return KnownNames(type).Full;
}

const std::string& ShortNameOf(const std::type_info& type) {
    return KnownNames(type).Short;
}

} // namespace Quandrel
