/*
 * Runs the welcome party from creation to its end by collection or expiry. Both ends go through
 * Complete, whose flag keeps TryCreate from making another. The clock is compared with the end
 * time only on construction and creation, so a party that runs out during a session can still be
 * played and collected.
 */
#include "Domain/Events/WelcomePartyEvent.h"

#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Time/Clock.h"

namespace Quandrel::Games::Vtx {

WelcomePartyEvent::WelcomePartyEvent(WelcomePartyState state) : state(state) {
    ExpireIfOver();
}

bool WelcomePartyEvent::TryCreate(const WelcomePartyConfig& config) {
    if (!config.Enabled || IsActive() || state.HasCompleted) {
        return false;
    }

    Dirty();
    const DateTime now = UtcClock::Now();
    state.Active = WelcomePartyActiveEvent{.EndTime = now + config.Duration, .StartTime = now, .Target = config.PointsRequired};
    ExpireIfOver();
    return true;
}

void WelcomePartyEvent::StartNewSession() {
    // A party that is present but not active has expired.
    if (state.Active && !IsActive()) {
        Complete();
    }
}

std::optional<ReceiveWelcomePartyEventPointsSummary> WelcomePartyEvent::TryReward() {
    if (!IsActive()) {
        return std::nullopt;
    }

    Dirty();
    return AddEventPoints(*state.Active, WelcomePartyActiveEvent::Reward);
}

bool WelcomePartyEvent::TryCollect() {
    if (!IsActive()) {
        return false;
    }
    if (!state.Active->IsReadyToCollect()) {
        QdLog::Error("Unable to WelcomePartyActiveEvent.TryCollect. Incorrect status.",
                     {Arg::Enum("status", state.Active->Status)});
        return false;
    }

    Complete();
    return true;
}

void WelcomePartyEvent::ExpireIfOver() {
    if (IsActive() && UtcClock::Now() > state.Active->EndTime) {
        state.Active->Status = WelcomePartyEventStatus::Expired;
    }
}

void WelcomePartyEvent::Complete() {
    Dirty();
    // Replaces the whole state, which also empties Active.
    state = {.HasCompleted = true};
}

} // namespace Quandrel::Games::Vtx
