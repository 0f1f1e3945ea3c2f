#pragma once

#include <string>

namespace Quandrel {

/// One call on the stack, as a trace shows it.
struct CallFrame {
    std::string Function; ///< Demangled; empty when the program's symbol tables do not know the address.
    std::string Place;    ///< "file:line" where the line tables know it, else empty.
};

/// Names the call that `returnAddress` returns into, from the symbol and line tables of the running program. Any thread
/// may ask; the tables are read at the first question.
CallFrame DescribeCallFrame(const void* returnAddress);

} // namespace Quandrel
