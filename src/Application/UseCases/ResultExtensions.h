#pragma once

#include "Application/AppError.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Errors/Result.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <fmt/format.h>

#include <exception>
#include <string_view>

namespace Quandrel::Games::Vtx {

namespace Detail {

/// Runs a caller's handler; its failure is logged, because nobody may be awaiting the continuation that it faults.
void RunResultHandler(std::string_view kind, const auto& handler) {
    try {
        handler();
    } catch (...) {
        QdLog::Error(fmt::format("Error in Result async {} handler.", kind), std::current_exception());
        throw;
    }
}

} // namespace Detail

/// Calls exactly one of the two when the task has ended. A task that faulted or was cancelled counts as a failure.
template <class T, class OnSuccess, class OnFailure>
Task<> ThenMatch(const Task<Result<T>>& task, OnSuccess onSuccess, OnFailure onFailure) {
    return task.ContinueOnCallingThread([onSuccess, onFailure](const Task<Result<T>>& ended) {
        if (ended.IsCompletedSuccessfully()) {
            Detail::RunResultHandler("Success", [&] { ended.Result().Match(onSuccess, onFailure); });
            return;
        }
        QdLog::Error("Remote operation failed.", ended.Exception());
        Detail::RunResultHandler("Failure", [&] { onFailure(AppError::RemoteOperationFailed()); });
    });
}

/// Calls back with the value of a success, and passes over every other ending in silence.
template <class T, class OnSuccess>
void ThenOnSuccess(const Task<Result<T>>& task, OnSuccess onSuccess) {
    task.ContinueOnCallingThread([onSuccess](const Task<Result<T>>& ended) {
        if (ended.IsCompletedSuccessfully()) {
            Detail::RunResultHandler("Success", [&] { ended.Result().OnSuccess(onSuccess); });
        }
    });
}

} // namespace Quandrel::Games::Vtx
