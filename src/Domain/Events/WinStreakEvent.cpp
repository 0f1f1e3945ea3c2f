/*
 * Decides when a win-streak event begins and ends, and hands match results to the running one.
 * Only StartNewSession opens or closes an event, so one past its EndTime goes on counting matches
 * until the next session starts. The match methods reach the event through EditActive, which marks
 * the model dirty, and do nothing while none runs. LastStartTime outlives the event and spaces out
 * the starts.
 */
#include "Domain/Events/WinStreakEvent.h"

#include "Core/GameDay.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Time/Clock.h"

#include <exception>
#include <utility>

namespace Quandrel::Games::Vtx {

WinStreakEvent::WinStreakEvent(Ref<IDomainConfig> config, Ref<IDomainAnalytics> analytics, WinStreakEventState state)
    : config(std::move(config)), analytics(std::move(analytics)), state(state) {}

void WinStreakEvent::StartNewSession(int userLevel) {
    try {
        const WinStreakEventConfig settings = config->WinStreakEvent();
        if (IsActive()) {
            ContinueOrEnd(settings);
        }
        // Asks IsActive again because ContinueOrEnd may just have cleared the event; with a
        // Cooldown of zero the next one can begin in the same call.
        if (!IsActive() && IsDue(settings, userLevel)) {
            Begin(settings);
        }
    } catch (...) {
        QdLog::Error("Unable to WinStreakEvent.StartNewSession.", std::current_exception());
        Dirty();
        // LastStartTime is kept, so the next event still waits for Duration and Cooldown.
        state.Active.reset();
    }
}

void WinStreakEvent::StartMatch() {
    if (IsActive()) {
        EditActive().StartMatch();
    }
}

std::optional<WinStreakUpdate> WinStreakEvent::MatchWon() {
    return IsActive() ? std::optional(EditActive().MatchWon()) : std::nullopt;
}

std::optional<WinStreakUpdate> WinStreakEvent::MatchLost() {
    return IsActive() ? std::optional(EditActive().MatchLost()) : std::nullopt;
}

WinStreakActiveEvent& WinStreakEvent::EditActive() {
    Dirty();
    // Throws std::bad_optional_access without an event, so callers check IsActive first.
    return state.Active.value();
}

void WinStreakEvent::ContinueOrEnd(const WinStreakEventConfig& settings) {
    WinStreakActiveEvent& active = EditActive();
    if (settings.Enabled && UtcClock::Now() < active.EndTime) {
        active.StartNewSession();
        return;
    }

    // Must come before the reset, which destroys the event that active refers to.
    analytics->WinStreakEventExpired(active.MaxProgress, active.ResetCount);
    state.Active.reset();
}

bool WinStreakEvent::IsDue(const WinStreakEventConfig& settings, int userLevel) const {
    if (!settings.Enabled || userLevel < settings.MinLevel) {
        return false;
    }
    if (!state.LastStartTime) {
        return true;
    }

    const DateTime now = UtcClock::Now();
    // Counts from the game day of the last start, not from its exact time: with a Duration of 3
    // days and a Cooldown of 4, a start on day 10 allows the next on day 17.
    const DateTime nextStart =
        GameDay::FromUtcDateTime(*state.LastStartTime).ToUniversalTime() + settings.Duration + settings.Cooldown;
    return now > *state.LastStartTime && now >= nextStart;
}

void WinStreakEvent::Begin(const WinStreakEventConfig& settings) {
    Dirty();
    const DateTime now = UtcClock::Now();
    state.Active = WinStreakActiveEvent{
        .EndTime = GameDay::Today().ToUniversalTime() + settings.Duration,
        .Level1 = {settings.Bonus1, settings.Target1},
        .Level2 = {settings.Bonus2, settings.Target2},
        .Level3 = {settings.Bonus3, settings.Target3},
        .Shield = {.Duration = settings.ShieldDuration, .Price = settings.ShieldPrice},
        .StartTime = now,
    };
    state.LastStartTime = now;
}

} // namespace Quandrel::Games::Vtx
