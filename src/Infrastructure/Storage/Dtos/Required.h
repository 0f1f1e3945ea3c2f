#pragma once

#include "Quandrel.Core/Errors/Exceptions.h"

#include <string>

namespace Quandrel::Games::Vtx::Infrastructure::Dtos {

inline MissingDataException MissingPart(const std::string& name) {
    return MissingDataException("The stored profile has no " + name + ".");
}

/// The value of an optional part without which a record is of no use.
auto& Required(auto& part, const char* name) {
    if (!part) {
        throw MissingPart(name);
    }
    return *part;
}

} // namespace Quandrel::Games::Vtx::Infrastructure::Dtos
