#pragma once

#include "Drive/DriveException.h"

#include <fmt/ranges.h>

#include <map>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Quandrel::Games::Vtx::Drive {

/// A function that is found by its name. Defining one as a constant of a source file is all that it takes to add it.
template <class Function>
class Registered {
public:
    Registered(const std::string& name, Function* function) {
        if (!All().emplace(name, function).second) {
            throw std::logic_error("Two of the driver's entries are named " + name + ".");
        }
    }

    static auto Names() { return All() | std::views::keys; }

    /// `kind` is what the error calls them.
    static Function& Find(const std::string& name, std::string_view kind) {
        const auto found = All().find(name);
        if (found == All().end()) {
            throw DriveException("Unknown {} '{}'. There are: {}.", kind, name, fmt::join(Names(), ", "));
        }
        return *found->second;
    }

private:
    static std::map<std::string, Function*>& All() {
        static std::map<std::string, Function*> all;
        return all;
    }
};

} // namespace Quandrel::Games::Vtx::Drive
