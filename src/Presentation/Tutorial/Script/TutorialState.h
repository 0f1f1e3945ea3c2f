#pragma once

#include "Game/Rules/Score.h"
#include "Game/Shots/Shot.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/Held.h"
#include "Quandrel.Core/Lifetime/QdBase.h"

namespace Quandrel::Games::Vtx {

enum class TutorialServeShotType { FastServe, BackspinServe, ServeIntoNet, SmashableServe };
enum class TutorialReturnShotType { Drive, Lob, Push, Smash };
enum class TutorialReturnTiming { DoNothing, HitOnApex };

struct TutorialReturnShotSpec {
    TutorialReturnShotType Type = TutorialReturnShotType::Drive;
    Game::Mishit Mishit{};
};

/// One stage of the tutorial: it says which shots are played, and hears how its points go.
class TutorialState : public virtual Object {
public:
    virtual TutorialServeShotType GetP1ServeShotType(Game::ShotMode) const { return TutorialServeShotType::FastServe; }
    virtual TutorialServeShotType GetP2ServeShotType() const { return TutorialServeShotType::FastServe; }
    virtual TutorialReturnShotSpec GetP1ReturnShotType(const Game::ReturnShotTiming&, const Game::ShotSummary& /*incoming*/,
                                                       Game::ShotMode) const {
        return {};
    }
    virtual TutorialReturnShotSpec GetP2ReturnShotType() const { return {}; }
    virtual TutorialReturnTiming GetP2ReturnTiming(const Game::Shot& /*incoming*/) const {
        return TutorialReturnTiming::DoNothing;
    }

    /// While it is, neither the ball nor the players move.
    virtual bool IsSimulationPaused() const { return false; }

    virtual void OnEnter() {}
    virtual Task<> PrepareToStartPointAsync(Action /*startTossingBall*/) { return Task<>::CompletedTask(); }
    virtual void SimulationStepped(const Game::SimulationStep&) {}
    virtual Task<> OnBallApexedAsync() { return Task<>::CompletedTask(); }
    virtual void OnP1ReturnedBall() {}
    virtual void OnP2ReturnedBall() {}
    virtual Task<> PointCompleteAsync(Game::PointComplete) { return Task<>::CompletedTask(); }
    virtual Task<> MatchCompleteAsync() { return Task<>::CompletedTask(); }
};

/// Knows the stage that the tutorial is in. Every question goes to the stage of that moment.
class TutorialStateMachine final : public QdBase {
public:
    explicit TutorialStateMachine(const Ref<IScope>& scope) : QdBase(scope) {}

    Ref<TutorialState> Current() const { return curState; }

    void TransitionTo(const Ref<TutorialState>& state) {
        curState = state;
        state->OnEnter();
    }

private:
    Held<Ref<TutorialState>> curState{this};
};

} // namespace Quandrel::Games::Vtx
