#pragma once

#include "Quandrel.Core/Logging/QdLog.h"

#include <concepts>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

namespace Quandrel {

/// What a failed step is reported as: its text, or what makes that text, for a text that costs to make and is needed only
/// once the step has failed.
template <class Failure>
concept FailureText = std::convertible_to<Failure, std::string_view> || std::is_invocable_r_v<std::string, Failure&>;

/// Runs a step whose failure must not stop its caller: an exception is logged as an error, and the result is then a default one.
template <FailureText Failure, class Step>
auto TryOrLog(const Ref<IQdLogger>& logger, Failure&& failure, Step&& step) -> decltype(step()) {
    try {
        return step();
    } catch (...) {
        const auto report = [&](std::string_view text) {
            if (logger) {
                logger->Error(text, std::current_exception());
            } else {
                QdLog::Error(text, std::current_exception());
            }
        };
        if constexpr (std::convertible_to<Failure, std::string_view>) {
            report(failure);
        } else {
            report(failure());
        }
        return decltype(step())();
    }
}

/// The same through the default logger.
template <FailureText Failure, class Step>
auto TryOrLog(Failure&& failure, Step&& step) {
    return TryOrLog(nullptr, std::forward<Failure>(failure), step);
}

} // namespace Quandrel
