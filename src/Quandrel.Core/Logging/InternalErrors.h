#pragma once

#include "Quandrel.Core/Errors/Exceptions.h"

#include <fmt/core.h>

#include <iostream>
#include <string>

namespace Quandrel {

/// A failure inside the logging system cannot be logged; it goes to standard error.
template <class... Values>
void ReportInternalError(fmt::format_string<const Values&...> format, const Values&... values) {
    std::cerr << fmt::format(format, values...) + '\n';
}

inline std::string CurrentExceptionText() {
    return FullTextOf(std::current_exception());
}

} // namespace Quandrel
