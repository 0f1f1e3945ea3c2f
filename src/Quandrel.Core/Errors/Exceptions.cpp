/*
 * Turns exception pointers into text, for a single exception, a list of them or a whole chain of
 * causes.
 */
#include "Quandrel.Core/Errors/Exceptions.h"

#include "Quandrel.Core/Diagnostics/TypeName.h"

namespace Quandrel {

std::string AggregateException::AggregateInnerMessages(const std::string& delimeter) const {
    std::string messages;
    for (std::size_t i = 0; i < inner.size(); ++i) {
        // The delimiter goes between messages, not after the last: "a" and "b" with "; " give "a;
        // b". An exception not derived from `std::exception` adds empty text but keeps its
        // delimiter.
        messages += (i == 0 ? "" : delimeter) + MessageOf(inner[i]);
    }
    return messages;
}

std::string MessageOf(const std::exception_ptr& exception) {
    const auto* standard = ExceptionAs<std::exception>(exception);
    return standard != nullptr ? standard->what() : "";
}

std::string FullTextOf(const std::exception_ptr& exception) {
    const auto* standard = ExceptionAs<std::exception>(exception);
    if (standard == nullptr) {
        return exception ? "Unknown exception" : "";
    }

    // `typeid` of the dereferenced pointer gives the type that was thrown, not `std::exception`.
    std::string text = FullNameOf(typeid(*standard)) + ": " + standard->what();
    if (const auto* own = dynamic_cast<const QdException*>(standard); own != nullptr && own->InnerException()) {
        text += " ---> " + FullTextOf(own->InnerException());
    }
    // `AggregateException` does not derive from `QdException`, so it needs its own cast. Causes
    // recurse: A with message x around B with message y reads "A: x ---> B: y".
    if (const auto* aggregate = dynamic_cast<const AggregateException*>(standard)) {
        for (const std::exception_ptr& cause : aggregate->InnerExceptions()) {
            text += " ---> " + FullTextOf(cause);
        }
    }
    return text;
}

} // namespace Quandrel
