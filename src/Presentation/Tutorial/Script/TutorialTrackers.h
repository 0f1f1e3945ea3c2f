/*
 * Fills the places of the match's boost, exhaustion, health and serve timer objects with ones that
 * do nothing. Calls that would change something have empty bodies, and questions get a constant
 * answer. The events exist so that others can subscribe, but nothing here raises them.
 */
#pragma once

#include "Game/Controllers/BoostTracker.h"
#include "Game/Controllers/ExhaustionMonitor.h"
#include "Game/Controllers/HealthTracker.h"
#include "Game/Rules/IUmpireCallbacks.h"

namespace Quandrel::Games::Vtx {

// In the tutorial nobody earns a boost, tires or runs out of time.

class TutorialBoostTracker final : public QdBase, public Game::IBoostTracker {
public:
    explicit TutorialBoostTracker(const Ref<IScope>& scope) : QdBase(scope) {}

    bool Available() const override { return false; }
    // Handed out by reference, so a real event has to stand behind it even though it stays silent.
    IEvent<>& BoostEarned() override { return boostEarned; }
    int Value() const override { return 0; }
    float ValueNorm() const override { return 0; }
    void BallHit(const Game::Shot&) override {}
    void Reset() override {}
    // Even this grants nothing: Available stays false and the value stays 0.
    void Unlimited() override {}

private:
    Event<> boostEarned{this};
};

class TutorialExhaustionMonitor final : public QdBase, public Game::IExhaustionMonitor {
public:
    explicit TutorialExhaustionMonitor(const Ref<IScope>& scope) : QdBase(scope) {}

    IEvent<>& ExhaustionDetected() override { return exhaustionDetected; }
    IEvent<int>& HealthyShotsUpdated() override { return healthyShotsUpdated; }
    void BallHit() override {}

private:
    Event<> exhaustionDetected{this};
    Event<int> healthyShotsUpdated{this};
};

class TutorialHealthTracker final : public QdBase, public Game::IHealthTracker {
public:
    explicit TutorialHealthTracker(const Ref<IScope>& scope) : QdBase(scope) {}

    IEvent<Game::HealthStatus>& StatusChanged() override { return statusChanged; }
    // A default Health on every call, whatever depleting or recovering was asked for before.
    Game::Health Health() const override { return {}; }
    void EnterExhaustionMode() override {}
    void StartDepleting() override {}
    void StartRecovering() override {}
    void Stop() override {}
    void Update(float) override {}

private:
    Event<Game::HealthStatus> statusChanged{this};
};

// Needs no scope, unlike the others, as it owns no event.
class TutorialUmpireServeTimer final : public Game::IUmpireServeTimer {
public:
    void Start() override {}
    void Stop() override {}
};

} // namespace Quandrel::Games::Vtx
