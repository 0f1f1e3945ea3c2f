/*
 * Runs one skin event at a time. A new session starts the configured event when it is due, rewards
 * bring it to its target, and collecting marks it Collected. The event stays in Active after that,
 * until a later construction finds it over or disabled and drops it. Its status is copied to the
 * history along the way, and the history also decides whether the same event may start again.
 */
#include "Domain/Events/SkinEvent.h"

#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Logging/TryOrLog.h"
#include "Quandrel.Core/Time/Clock.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

/// How long before a player may have the same event again.
constexpr TimeSpan RepeatThreshold = TimeSpan::FromDays(180);

} // namespace

SkinEvent::SkinEvent(Ref<IDomainConfig> config, SkinEventState state) : config(std::move(config)), state(std::move(state)) {
    // The parameters hide the members of the same name and have been moved from, hence the
    // explicit this.
    auto& active = this->state.Active;
    if (active && (active->EndTime < UtcClock::Now() || !this->config->SkinEvent().Enabled)) {
        UpdateHistory(*active);
        active.reset();
    }
}

void SkinEvent::StartNewSession() {
    TryOrLog("Unable to SkinEvent.StartNewSession.", [&] {
        if (const SkinEventConfig settings = config->SkinEvent(); IsDue(settings)) {
            StartEvent(settings);
        }
    });
}

std::optional<ReceiveSkinEventPointsSummary> SkinEvent::TryReward(int numPoints) {
    if (!IsActive()) {
        return std::nullopt;
    }

    Dirty();
    // Points stop at the target: with 9 of 10, a reward of 3 gives 10 and ReadyToCollect. Further
    // rewards leave a ready or collected event as it is.
    const auto summary = AddEventPoints(*state.Active, numPoints);
    UpdateHistory(*state.Active);
    return summary;
}

std::optional<ActiveSkinEvent> SkinEvent::TryCollect() {
    if (!IsActive()) {
        return std::nullopt;
    }
    if (!state.Active->IsReadyToCollect()) {
        QdLog::Error("Unable to ActiveSkinEvent.TryCollect. Incorrect status.", {Arg::Enum("status", state.Active->Status)});
        return std::nullopt;
    }

    Dirty();
    state.Active->Status = SkinEventStatus::Collected;
    UpdateHistory(*state.Active);
    return state.Active;
}

bool SkinEvent::IsDue(const SkinEventConfig& settings) const {
    if (!settings.Enabled || !settings.Live || settings.Id == SkinEventId::None || IsActive()) {
        return false;
    }
    return std::ranges::none_of(state.History, [&](const SkinEventHistory& past) {
        // Counts from the start of the earlier run, whatever its outcome; exactly 180 days still
        // blocks it.
        return past.Id == settings.Id && UtcClock::Now() - past.StartTime <= RepeatThreshold;
    });
}

void SkinEvent::StartEvent(const SkinEventConfig& settings) {
    TryOrLog("Unable to SkinEvent.StartEvent.", [&] {
        Dirty();
        const DateTime now = UtcClock::Now();
        state.Active = ActiveSkinEvent{
            .DiscountPct = settings.DiscountPct,
            .EndTime = now + settings.Duration,
            .Id = settings.Id,
            .SkinId = SkinEventIdMapper::GetSkinId(settings.Id),
            .StartTime = now,
            .Target = settings.Target,
        };
        // Recorded at the start, so that even an unfinished run holds off a repeat and
        // UpdateHistory has an entry to find.
        state.History.push_back({.Id = settings.Id, .StartTime = now});
    });
}

void SkinEvent::UpdateHistory(const ActiveSkinEvent& event) {
    // An event can come round again; its earlier runs keep their own outcome.
    const auto latest = std::ranges::find(state.History.rbegin(), state.History.rend(), event.Id, &SkinEventHistory::Id);
    if (latest != state.History.rend()) {
        latest->Status = event.Status;
    }
}

} // namespace Quandrel::Games::Vtx
