#pragma once

#include "Quandrel.Core/Errors/Error.h"

namespace Quandrel::Games::Vtx {

/// The errors that more than one use case reports.
struct AppError {
    static Error RemoteOperationFailed() { return {.Code = "remote_operation_failed", .Message = "Remote operation failed."}; }
};

} // namespace Quandrel::Games::Vtx
