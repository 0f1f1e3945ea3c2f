#pragma once

#include <string>

/// The name of the calling thread, for logs and debuggers.
namespace Quandrel::ThreadName {

/// Empty until it is set.
const std::string& Get();
void Set(std::string name);

} // namespace Quandrel::ThreadName
