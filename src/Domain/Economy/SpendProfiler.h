#pragma once

#include "Domain.Static/Models/AdPlacement.h"
#include "Domain/DomainConfig.h"
#include "Domain/Economy/PurchaseHistory.h"
#include "Domain/IDomainAnalytics.h"
#include "Domain/ModelBase.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Lifetime/Scope.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Games.Core/Events/Event.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

#include <functional>
#include <initializer_list>
#include <string_view>

namespace Quandrel::Games::Vtx {

struct SpendProfilerState {
    int MatchesCompleted = 0;
    int Score = 0;
    Vtx::SpendProfile SpendProfile = Vtx::SpendProfile::Unknown;

    bool operator==(const SpendProfilerState&) const = default;
};

/// Puts the player into a spending segment: by behaviour on the first day, by money once there is a purchase.
class SpendProfiler : public ModelBase {
public:
    /// `purchaseHistory` must live as long as the profiler.
    SpendProfiler(Ref<IDomainConfig> config, const PurchaseHistory& purchaseHistory, Ref<IMessageBus> messageBus,
                  Ref<IDomainAnalytics> analytics, SpendProfilerState state);
    SpendProfiler(const SpendProfiler&) = delete;
    SpendProfiler& operator=(const SpendProfiler&) = delete;

    const SpendProfilerState& State() const { return state; }
    Vtx::SpendProfile SpendProfile() const { return state.SpendProfile; }
    bool Evaluating() const { return state.SpendProfile == Vtx::SpendProfile::Unknown; }
    bool EvaluationComplete() const { return !Evaluating(); }

    /// Raised with the new score whenever an action moves it.
    const IEvent<int>& ScoreUpdated() const { return scoreUpdated; }

    void MatchCompleted();
    void PositiveAction();
    void NegativeAction();

    /// `dayNum` counts game days since the install, from 0.
    void StartNewDay(int dayNum);
    void StartNewSession();

    /// Follows a real-money purchase; it also ends an evaluation that is under way.
    void UserSpentMoney();

private:
    void AddScore(int delta);
    void EvaluateSpender();
    void SetSpendProfile(Vtx::SpendProfile profile);
    bool HasCompletedEnoughMatches() const;
    bool IsHighValue() const;

    void Guarded(std::string_view operation, const std::function<void()>& action);
    void LogInfo(std::string_view message, std::initializer_list<Arg> extra = {}) const;
    Args LogArgs(std::initializer_list<Arg> extra) const;

    Ref<IDomainConfig> config;
    const PurchaseHistory& purchaseHistory;
    Ref<IMessageBus> messageBus;
    Ref<IDomainAnalytics> analytics;
    SpendProfilerState state;
    LocalScope scope;
    Event<int> scoreUpdated{scope};
};

} // namespace Quandrel::Games::Vtx
