#pragma once

#include "Quandrel.Core/Logging/QdLog.h"

#include <exception>
#include <string_view>

namespace Quandrel {

/// Runs a step whose failure must not stop its caller: an exception is logged as an error, and the result is then a default one.
template <class Step>
auto TryOrLog(const Ref<IQdLogger>& logger, std::string_view failure, Step&& step) -> decltype(step()) {
    try {
        return step();
    } catch (...) {
        if (logger) {
            logger->Error(failure, std::current_exception());
        } else {
            QdLog::Error(failure, std::current_exception());
        }
        return decltype(step())();
    }
}

/// The same through the default logger.
template <class Step>
auto TryOrLog(std::string_view failure, Step&& step) {
    return TryOrLog(nullptr, failure, step);
}

} // namespace Quandrel
