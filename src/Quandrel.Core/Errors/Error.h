#pragma once

#include "Quandrel.Core/Logging/Arg.h"

#include <exception>
#include <optional>
#include <string>

namespace Quandrel {

/// An expected failure, which travels as a value inside a `Result`.
struct Error {
    std::string Code; // snake case: "remote_operation_failed"
    std::string Message;
    Args Meta;                // extra data for the log
    bool IsTransient = false; // it may pass when the operation is tried again
    std::exception_ptr Exception;

    Args ToLogArgs() const;
    std::string ToString() const;

    bool operator==(const Error&) const = default;
};

/// No arguments for no error.
Args ToLogArgs(const std::optional<Error>& error);

} // namespace Quandrel
