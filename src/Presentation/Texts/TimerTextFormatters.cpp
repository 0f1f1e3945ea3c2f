/*
 * Turns the time left into words, and limits how often that is done. TryFormat first checks how
 * far the time has dropped, then has the subclass word it through Word, and returns the text only
 * if it differs from the last one it stored. The subclasses decide the units and what an expired
 * timer says.
 */
#include "Presentation/Texts/TimerTextFormatters.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

constexpr TimeSpan CoarseStep = TimeSpan::FromSeconds(10);

bool IsExpired(TimeSpan remaining) {
    return remaining.TotalSeconds() < 1;
}

} // namespace

std::optional<Text> TimerTextFormatter::TryFormat(TimeSpan remaining) {
    // Counts from the last time worded: with a step of 10 seconds, after 95 seconds nothing
    // happens at 86, but 85 is worded again.
    if (lastRemaining - remaining < step) {
        return std::nullopt;
    }

    const Text text = FormatNow(remaining);
    // The exchange stores the new text and hands back the old one, so lastText is already the new
    // text when it is returned. On the first call the old value is empty and differs from any
    // text.
    return std::exchange(lastText, text) == text ? std::nullopt : lastText;
}

Text TimerTextFormatter::FormatNow(TimeSpan remaining) {
    // Set even when the wording turns out the same, so the next step is measured from here.
    lastRemaining = remaining;
    return Word(remaining);
}

Text CountdownTextFormatter::FormatText(TimeSpan remaining) {
    // Hours run on into the minutes: 3725 seconds gives "62:05".
    return Quandrel::Format("{0:00}:{1:00}", static_cast<int>(remaining.TotalMinutes()), remaining.Seconds());
}

Text CountdownTextFormatter::Word(TimeSpan remaining) const {
    // A timer that has run past its end stays at "00:00".
    return FormatText(std::max(remaining, TimeSpan::Zero));
}

ShortTimerTextFormatter::ShortTimerTextFormatter(Ref<ITextProvider> textProvider, Text expiredText)
    : TimerTextFormatter(CoarseStep), textProvider(std::move(textProvider)), expiredText(std::move(expiredText)) {}

Text ShortTimerTextFormatter::Word(TimeSpan remaining) const {
    if (IsExpired(remaining)) {
        return expiredText;
    }
    // Exactly 48 hours is still worded in hours, and exactly 2 hours as 120 minutes.
    if (remaining.TotalHours() > 48) {
        return textProvider->FormatTime_Days(remaining.Days());
    }
    if (remaining.TotalHours() > 2) {
        return textProvider->FormatTime_Hours(std::floor(remaining.TotalHours()));
    }

    // From 1 to 59 seconds the count would be 0, so it is raised to 1.
    const int minutes = std::max(1, static_cast<int>(remaining.TotalMinutes()));
    return minutes < 10 ? textProvider->FormatTime_Minutes(minutes) : textProvider->FormatTime_Mins(minutes);
}

StandardTimerTextFormatter::StandardTimerTextFormatter(Ref<ITextProvider> textProvider, Text runningText, Text expiredText,
                                                       std::optional<Text> longRunningText,
                                                       std::optional<TimeSpan> longRunningMin)
    : TimerTextFormatter(CoarseStep),
      textProvider(std::move(textProvider)),
      runningText(std::move(runningText)),
      expiredText(std::move(expiredText)),
      longRunningText(std::move(longRunningText)),
      longRunningMin(longRunningMin) {}

Text StandardTimerTextFormatter::Word(TimeSpan remaining) const {
    // Both optionals must be set for this text to apply, and it is tested before expiry.
    if (longRunningText && longRunningMin && remaining >= *longRunningMin) {
        return *longRunningText;
    }
    return IsExpired(remaining) ? expiredText : runningText.Format(TwoUnits(remaining));
}

Text StandardTimerTextFormatter::TwoUnits(TimeSpan remaining) const {
    if (remaining.TotalDays() >= 1) {
        return textProvider->FormatTime_DaysHours(remaining.Days(), remaining.Hours());
    }
    if (remaining.TotalHours() >= 1) {
        return textProvider->FormatTime_HoursMinutes(remaining.Hours(), remaining.Minutes());
    }

    const int minutes = std::max(1, remaining.Minutes());
    // The owner's wording is used only if a callback is set and returns a text; otherwise the
    // provider words the minutes.
    const std::optional<Text> own = Format_MinutesRemaining ? Format_MinutesRemaining(minutes) : std::nullopt;
    return own ? *own : textProvider->FormatTime_Minutes(minutes);
}

} // namespace Quandrel::Games::Vtx
