#pragma once

#include <boost/describe/enum.hpp>

namespace Quandrel {

/// A minimum severity lets through the entries at or above it.
enum class LogSeverity {
    Debug = 100,
    Info = 200,
    Notice = 300,
    Warning = 400,
    Error = 500,
    Critical = 600,
    Alert = 700,
    Emergency = 800,
};
BOOST_DESCRIBE_ENUM(LogSeverity, Debug, Info, Notice, Warning, Error, Critical, Alert, Emergency)

} // namespace Quandrel
