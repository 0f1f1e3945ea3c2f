#pragma once

#include <stdexcept>

namespace Quandrel {

/// Text or bytes are not in the form that was expected: a format string, a number, a date, Base64, gzip or JSON.
class FormatException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

} // namespace Quandrel
