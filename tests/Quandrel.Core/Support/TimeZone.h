/*
 * Switches the TZ variable and has the C library read it again, then puts the former value back.
 * It changes the whole process, so nested objects must end in reverse order.
 */
#pragma once

#include "Quandrel.Core/Environment/QdEnv.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace Quandrel::Testing {

/// Puts the process in a POSIX time zone while it lives.
class TimeZone {
public:
    static constexpr auto CentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

    explicit TimeZone(const char* rule) { Set(rule); }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;
    ~TimeZone() { Set(previous); }

private:
    static void Set(const std::optional<std::string>& rule) {
        rule ? setenv("TZ", rule->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

    // Initialised before the constructor's body calls Set, so it holds the former value, or
    // nothing if TZ was unset.
    std::optional<std::string> previous = QdEnv::TryGetString("TZ");
};

} // namespace Quandrel::Testing
