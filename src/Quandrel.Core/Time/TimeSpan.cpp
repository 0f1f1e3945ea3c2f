/*
 * Holds the parts of TimeSpan that need not be inline: its text form, scaling by a factor, and the
 * two functions that throw for the checks in the header.
 */
#include "Quandrel.Core/Time/TimeSpan.h"

#include "Quandrel.Core/Text/Regex.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

namespace Quandrel {

std::string TimeSpan::ToString() const {
    // The sign is written once, so every part below is made positive.
    std::string text = ticks < 0 ? "-" : "";
    if (Days() != 0) {
        text += fmt::format("{}.", std::abs(Days()));
    }
    text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
    if (const auto fraction = std::abs(ticks % TicksPerSecond); fraction != 0) {
        text += fmt::format(".{:07}", fraction);
    }
    return text;
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    static const Regex pattern(R"(^(-)?(?:(\d{1,7})\.)?([01]\d|2[0-3]):([0-5]\d):([0-5]\d)(?:\.(\d{1,7}))?$)");
    const auto match = pattern.Match(text);
    if (!match) {
        return std::nullopt;
    }

    // The leading "0" lets an absent group of days read as zero.
    const auto number = [&](std::size_t group) { return std::stoi("0" + match->at(group)); };
    std::string fraction = match->at(6);
    // Padding on the right makes the digits a tick count: "5" becomes 5,000,000.
    fraction.resize(7, '0');
    const TimeSpan length = FromDays(number(2)) + TimeSpan(number(3), number(4), number(5)) + FromTicks(std::stoi(fraction));
    return match->at(1).empty() ? length : -length;
}

TimeSpan TimeSpan::operator*(double factor) const {
    const double product = std::nearbyint(static_cast<double>(ticks) * factor);
    // Written as a negated comparison so that NaN, which fails every comparison, is rejected too.
    if (!(std::abs(product) < static_cast<double>(INT64_MAX))) {
        RejectCount(product);
    }
    return TimeSpan(static_cast<std::int64_t>(product));
}

void TimeSpan::RejectCount(double count) {
    if (std::isnan(count)) {
        throw std::invalid_argument("A duration must be a number.");
    }
    RejectOverflow();
}

void TimeSpan::RejectOverflow() {
    throw std::overflow_error("The duration is too long.");
}

} // namespace Quandrel
