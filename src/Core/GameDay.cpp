#include "Core/GameDay.h"

#include "Quandrel.Core/Text/Culture.h"
#include "Quandrel.Core/Time/Clock.h"

namespace Quandrel::Games::Vtx {

namespace {

constexpr TimeSpan StartOfGameDay = TimeSpan::FromHours(3);

} // namespace

GameDay GameDay::FromUtcDateTime(DateTime source) {
    DateTime local = source.ToLocalTime();

    // A time that was never set lies on the first day of the calendar, which has no day before it.
    if (local.IsBeforeTime(StartOfGameDay) && local.Date() > DateTime::MinValue) {
        local = local.Yesterday();
    }
    return GameDay(local.SetTime(StartOfGameDay).ToUniversalTime());
}

GameDay GameDay::Today() {
    return FromUtcDateTime(UtcClock::Now());
}

std::string GameDay::ToString() const {
    return dateTime.ToString("G", Culture::Invariant);
}

} // namespace Quandrel::Games::Vtx
