#pragma once

#include <string>
#include <typeinfo>

namespace Quandrel {

/// The type's name with its namespaces, joined by points: "Quandrel.Games.MessageBus".
std::string FullNameOf(const std::type_info& type);

/// The type's name without namespaces or template arguments: "MessageBus".
std::string ShortNameOf(const std::type_info& type);

} // namespace Quandrel
