#pragma once

#include "Domain.Static/Models/Skin.h"
#include "Domain/DomainConfig.h"
#include "Domain/Events/EventPoints.h"
#include "Domain/ModelBase.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Time/DateTime.h"

#include <boost/describe/enum.hpp>

#include <optional>
#include <vector>

namespace Quandrel::Games::Vtx {

enum class SkinEventStatus { InProgress = 0, ReadyToCollect = 1, Collected = 2 };
BOOST_DESCRIBE_ENUM(SkinEventStatus, InProgress, ReadyToCollect, Collected)

/// A running skin event; its settings are those of the day it started.
struct ActiveSkinEvent {
    float DiscountPct = 0;
    DateTime EndTime;
    SkinEventId Id = SkinEventId::None;
    int PointsCount = 0;
    Vtx::SkinId SkinId = Vtx::SkinId::Default;
    DateTime StartTime;
    SkinEventStatus Status = SkinEventStatus::InProgress;
    int Target = 0;

    bool IsReadyToCollect() const { return Status == SkinEventStatus::ReadyToCollect; }
    bool IsReadyToPurchase() const { return Status == SkinEventStatus::Collected; }

    bool operator==(const ActiveSkinEvent&) const = default;
};

struct SkinEventHistory {
    SkinEventId Id = SkinEventId::None;
    DateTime StartTime;
    SkinEventStatus Status = SkinEventStatus::InProgress;

    bool operator==(const SkinEventHistory&) const = default;
};

struct SkinEventState {
    std::optional<ActiveSkinEvent> Active;
    std::vector<SkinEventHistory> History; ///< One entry per event started, oldest first.

    bool operator==(const SkinEventState&) const = default;
};

using IReadonlyActiveSkinEvent = ActiveSkinEvent;
using ReceiveSkinEventPointsSummary = ReceiveEventPointsSummary<SkinEventStatus>;

/// Timed events in which won matches earn a themed skin.
class SkinEvent : public ModelBase {
public:
    /// Drops an event that is over or disabled: events end only on loading, never under the player's hands.
    SkinEvent(Ref<IDomainConfig> config, SkinEventState state);

    const SkinEventState& State() const { return state; }
    bool IsActive() const { return state.Active.has_value(); }
    const std::optional<ActiveSkinEvent>& TryGetActive() const { return state.Active; }

    /// Starts the configured event when it is live and the player has not had it lately.
    void StartNewSession();

    std::optional<ReceiveSkinEventPointsSummary> TryReward(int numPoints);

    /// Gives the event whose skin is now due, or nothing when none is ready.
    std::optional<ActiveSkinEvent> TryCollect();

private:
    bool IsDue(const SkinEventConfig& settings) const;
    void StartEvent(const SkinEventConfig& settings);
    void UpdateHistory(const ActiveSkinEvent& event);

    Ref<IDomainConfig> config;
    SkinEventState state;
};

using ISkinEvent = SkinEvent;
using IReadonlySkinEvent = SkinEvent;

} // namespace Quandrel::Games::Vtx
