#pragma once

#include "Domain/DomainConfig.h"
#include "Domain/Events/WinStreakActiveEvent.h"
#include "Domain/IDomainAnalytics.h"
#include "Domain/ModelBase.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Time/DateTime.h"

#include <optional>

namespace Quandrel::Games::Vtx {

struct WinStreakEventState {
    std::optional<WinStreakActiveEvent> Active;
    std::optional<DateTime> LastStartTime;

    bool operator==(const WinStreakEventState&) const = default;
};

/// Starts and ends the recurring event that rewards consecutive wins, and passes matches on to it.
class WinStreakEvent : public ModelBase {
public:
    WinStreakEvent(Ref<IDomainConfig> config, Ref<IDomainAnalytics> analytics, WinStreakEventState state);

    const WinStreakEventState& State() const { return state; }
    bool IsActive() const { return state.Active.has_value(); }
    const std::optional<WinStreakActiveEvent>& TryGetActive() const { return state.Active; }

    /// Extra power points per power-pack portion; 0 without an event.
    int CurrentBonus() const { return IsActive() ? state.Active->CurLevel().Bonus : 0; }

    void StartNewSession(int userLevel);
    void StartMatch();
    std::optional<WinStreakUpdate> MatchWon();
    std::optional<WinStreakUpdate> MatchLost();

    /// Needs a running event. Gives the shield's end.
    DateTime ActivateShield() { return EditActive().ActivateShield(); }

private:
    WinStreakActiveEvent& EditActive();
    void ContinueOrEnd(const WinStreakEventConfig& settings);
    bool IsDue(const WinStreakEventConfig& settings, int userLevel) const;
    void Begin(const WinStreakEventConfig& settings);

    Ref<IDomainConfig> config;
    Ref<IDomainAnalytics> analytics;
    WinStreakEventState state;
};

using IReadonlyWinStreakEvent = WinStreakEvent;

} // namespace Quandrel::Games::Vtx
