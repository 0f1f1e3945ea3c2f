#pragma once

#include <string>
#include <typeinfo>

namespace Quandrel {

/// The type's name with its namespaces, joined by points: "Quandrel.Games.MessageBus". Worked out once for each type and
/// kept for the rest of the run.
const std::string& FullNameOf(const std::type_info& type);

/// The type's name without namespaces or template arguments: "MessageBus". Kept as the full name is.
const std::string& ShortNameOf(const std::type_info& type);

} // namespace Quandrel
