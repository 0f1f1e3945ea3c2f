/*
 * Holds the welcome party's saved state and the class that moves it on. Wins add points until the
 * party is ready to collect; collecting it, or a new session after it expired, removes it and
 * leaves only HasCompleted set.
 */
#pragma once

#include "Domain/DomainConfig.h"
#include "Domain/Events/EventPoints.h"
#include "Domain/ModelBase.h"
#include "Quandrel.Core/Time/DateTime.h"

#include <boost/describe/enum.hpp>

#include <optional>

namespace Quandrel::Games::Vtx {

enum class WelcomePartyEventStatus { InProgress = 0, ReadyToCollect = 1, Collected = 2, Expired = 3 };
BOOST_DESCRIBE_ENUM(WelcomePartyEventStatus, InProgress, ReadyToCollect, Collected, Expired)

struct WelcomePartyActiveEvent {
    static constexpr int Reward = 1; ///< Points per win.

    DateTime EndTime;
    int PointsCount = 0;
    DateTime StartTime;
    WelcomePartyEventStatus Status = WelcomePartyEventStatus::InProgress;
    // Copied from the configuration on creation, so later changes there do not move the goal of a
    // running party.
    int Target = 0;

    // Goes by the status alone; EndTime has no say until ExpireIfOver has turned it into Expired.
    bool IsActive() const { return Status == WelcomePartyEventStatus::InProgress || IsReadyToCollect(); }
    bool IsReadyToCollect() const { return Status == WelcomePartyEventStatus::ReadyToCollect; }

    bool operator==(const WelcomePartyActiveEvent&) const = default;
};

struct WelcomePartyState {
    // May hold an expired party, so a value here does not mean that one is running.
    std::optional<WelcomePartyActiveEvent> Active;
    bool HasCompleted = false; ///< Collected or expired; it never comes back.

    bool operator==(const WelcomePartyState&) const = default;
};

using IReadonlyWelcomePartyActiveEvent = WelcomePartyActiveEvent;
using ReceiveWelcomePartyEventPointsSummary = ReceiveEventPointsSummary<WelcomePartyEventStatus>;

/// A new player's one-time run of wins towards a skin.
class WelcomePartyEvent : public ModelBase {
public:
    /// Expires a party whose time is up.
    explicit WelcomePartyEvent(WelcomePartyState state);

    const WelcomePartyState& State() const { return state; }
    bool HasCompleted() const { return state.HasCompleted; }
    bool IsActive() const { return state.Active && state.Active->IsActive(); }
    std::optional<WelcomePartyActiveEvent> TryGetActive() const { return IsActive() ? state.Active : std::nullopt; }

    bool TryCreate(const WelcomePartyConfig& config);
    void StartNewSession();
    std::optional<ReceiveWelcomePartyEventPointsSummary> TryReward();
    // True once per party, as success also removes it.
    bool TryCollect();

private:
    void ExpireIfOver();
    void Complete();

    WelcomePartyState state;
};

using IWelcomePartyEvent = WelcomePartyEvent;
using IReadonlyWelcomePartyEvent = WelcomePartyEvent;

} // namespace Quandrel::Games::Vtx
