#pragma once

#include "Game/Rules/IUmpireCallbacks.h"
#include "Game/Rules/PlayerProvider.h"
#include "Game/Rules/ScoreCard.h"
#include "Quandrel.Core/Logging/LogContext.h"

#include <memory>
#include <string_view>

namespace Quandrel::Games::Vtx::Game {

class UmpireState;

/// What the umpire's states share, and the switch between them.
class UmpireStateMachineContext {
public:
    IUmpireCallbacks& Callbacks;
    Ref<IQdLogger> Logger;
    PlayerProvider Players;
    Game::ScoreCard ScoreCard;
    Ref<IUmpireServeTimer> ServeTimer;

    /// Shared, because a state that hands over to the next is still running.
    std::shared_ptr<UmpireState> Current;

    /// The new state is current before it is entered, so a callback may answer at once.
    void TransitionTo(std::shared_ptr<UmpireState> newState);
};

/// One phase of a match as the umpire sees it. A message that the phase does not expect is logged and ignored.
class UmpireState {
public:
    UmpireState(UmpireStateMachineContext& context, std::string_view name) : C(context), name(name) {}
    virtual ~UmpireState() = default;

    std::string_view Name() const { return name; }

    virtual void OnEnter() {}
    virtual void OnLeave() {}

    virtual void BallApexed() { LogIgnoring(__func__); }
    virtual void BallBehindPlayer1() { LogIgnoring(__func__); }
    virtual void BallBehindPlayer2() { LogIgnoring(__func__); }
    virtual void BallHitHittersSideOfTheTable() { LogIgnoring(__func__); }
    virtual void BallHitReceiversSideOfTheTable() { LogIgnoring(__func__); }
    virtual void BallHitTheNet() { LogIgnoring(__func__); }
    virtual void BallMissedTheTable() { LogIgnoring(__func__); }
    virtual void BallOutOfBounds() { LogIgnoring(__func__); }
    virtual void BallOutOfPlay() { LogIgnoring(__func__); }
    virtual void BallTossed() { LogIgnoring(__func__); }
    virtual void BallUnderTheTable() { LogIgnoring(__func__); }
    virtual void PlayerHitBall(const Player& hitter) { LogIgnoring(__func__, {Arg::Explode("hitter", PropertiesOf(hitter))}); }
    virtual void PlayerHitBallOnRise(const Player& hitter) {
        LogIgnoring(__func__, {Arg::Explode("hitter", PropertiesOf(hitter))});
    }
    virtual void PlayersReady() { LogIgnoring(__func__); }
    virtual void ReadyToPlayNextPoint() { LogIgnoring(__func__); }
    virtual void ServeBegun() { LogIgnoring(__func__); }
    virtual void ServeTimerExpired() { LogIgnoring(__func__); }
    virtual void StartMatch() { LogIgnoring(__func__); }

    /// The state in which every match begins.
    static std::shared_ptr<UmpireState> CreateInitial(UmpireStateMachineContext& context);

protected:
    UmpireStateMachineContext& C;

private:
    void LogIgnoring(std::string_view message, const Args& args = {}) const;

    std::string_view name;
};

} // namespace Quandrel::Games::Vtx::Game
