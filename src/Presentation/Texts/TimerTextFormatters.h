#pragma once

#include "Quandrel.Core/Lifetime/Callback.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Time/TimeSpan.h"
#include "Quandrel.Games.Core.Engine/Texts/TextProvider.h"

#include <optional>

namespace Quandrel::Games::Vtx {

/// Words the time that a timer has left. It is asked every frame, and answers only when the wording has changed.
class TimerTextFormatter {
public:
    virtual ~TimerTextFormatter() = default;

    std::optional<Text> TryFormat(TimeSpan remaining);

    /// Makes the next `TryFormat` look at whatever it is given, even a time that has gone up.
    void Reset() { lastRemaining = NothingFormatted; }

protected:
    /// `step`: how far the time must drop before it is worded again.
    explicit TimerTextFormatter(TimeSpan step) : step(step) {}

    Text FormatNow(TimeSpan remaining);

private:
    static constexpr TimeSpan NothingFormatted = TimeSpan::FromDays(365);

    virtual Text Word(TimeSpan remaining) const = 0;

    TimeSpan step;
    TimeSpan lastRemaining = NothingFormatted;
    std::optional<Text> lastText;
};

/// Minutes and seconds: "01:30".
class CountdownTextFormatter final : public TimerTextFormatter {
public:
    CountdownTextFormatter() : TimerTextFormatter(TimeSpan::FromSeconds(1)) {}

    Text Format(TimeSpan remaining) { return FormatNow(remaining); }
    static Text FormatText(TimeSpan remaining);

private:
    Text Word(TimeSpan remaining) const override;
};

/// One unit: days, hours or minutes.
class ShortTimerTextFormatter final : public TimerTextFormatter {
public:
    ShortTimerTextFormatter(Ref<ITextProvider> textProvider, Text expiredText);

private:
    Text Word(TimeSpan remaining) const override;

    Ref<ITextProvider> textProvider;
    Text expiredText;
};

/// Two units at the "{0}" of a running text.
class StandardTimerTextFormatter final : public TimerTextFormatter {
public:
    /// `longRunningText` stands in for the time while `longRunningMin` or more is left.
    StandardTimerTextFormatter(Ref<ITextProvider> textProvider, Text runningText, Text expiredText,
                               std::optional<Text> longRunningText = {}, std::optional<TimeSpan> longRunningMin = {});

    /// Lets the owner word the minutes of the last hour.
    Callback<std::optional<Text>(int)> Format_MinutesRemaining;

private:
    Text Word(TimeSpan remaining) const override;
    Text TwoUnits(TimeSpan remaining) const;

    Ref<ITextProvider> textProvider;
    Text runningText;
    Text expiredText;
    std::optional<Text> longRunningText;
    std::optional<TimeSpan> longRunningMin;
};

} // namespace Quandrel::Games::Vtx
