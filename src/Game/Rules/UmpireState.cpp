/*
 * Judges the match as a chain of states: waiting, preparing the players, preparing to serve, serve
 * in flight, rally, point complete and back to preparing to serve, until the match is complete. A
 * message goes to the current state, whose override may update the shared roles and score in the
 * context and move to a new state. Points end through `EndPoint`, which picks the next state from
 * the score. Flags such as whether the ball has bounced belong to a state object and start afresh
 * with each new one.
 */
#include "Game/Rules/UmpireState.h"

#include "Quandrel.Core/Logging/LogContext.h"

#include <fmt/format.h>

#include <utility>

namespace Quandrel::Games::Vtx::Game {

namespace {

using Context = UmpireStateMachineContext;

/// The base of the states, which all lead on to others.
class State : public UmpireState {
public:
    using UmpireState::UmpireState;

protected:
    // The new state has been entered by the time this returns, so a handler calls it as its last
    // step.
    template <typename Next, typename... Arguments>
    void GoTo(Arguments&&... arguments) {
        C.TransitionTo(std::make_shared<Next>(C, std::forward<Arguments>(arguments)...));
    }

    // Defined below the states because it creates two of them and needs their full definitions.
    void EndPoint(const Player& scorer, PointReason reason, PointType type);

    /// Whether it is this player's turn; a hit out of turn is logged.
    bool IsInTurn(const Player& hitter) const {
        if (hitter == C.Players.ExpectedHitter()) {
            return true;
        }
        QdLog::Error(fmt::format("{}: The receiver hit the ball.", Name()), {Arg::Explode("hitter", PropertiesOf(hitter))});
        return false;
    }
};

/// What a serve and a return in flight have in common.
class BallInFlightState : public State {
public:
    BallInFlightState(Context& context, std::string_view name, PointType faultType)
        : State(context, name), faultType(faultType) {}

    void BallBehindPlayer1() override { BallBehindPlayer(1); }
    void BallBehindPlayer2() override { BallBehindPlayer(2); }
    void BallHitTheNet() override { Fault(PointReason::BallHitTheNet); }
    void BallMissedTheTable() override { Fault(PointReason::BallMissedTheTable); }
    void BallUnderTheTable() override { Fault(PointReason::BallUnderTheTable); }
    void BallOutOfBounds() override { BallLeftPlay(PointReason::BallOutOfBounds); }
    void BallOutOfPlay() override { BallLeftPlay(PointReason::BallOutOfPlay); }

    // The first bounce is the legal one; a second before a return gives the point to the last
    // hitter.
    void BallHitReceiversSideOfTheTable() override {
        if (std::exchange(ballHitReceiversSide, true)) {
            Winner(PointReason::BallBouncedTwice);
        }
    }

    void PlayerHitBall(const Player& hitter) override {
        if (!IsInTurn(hitter)) {
            return;
        }

        // The roles swap first. If player 2 volleys player 1's ball, the last receiver is then
        // player 1, who scores.
        C.Players.ReturnHit();
        // The flag is cleared because the rally state lives on from hit to hit, and each flight
        // needs its own bounce.
        if (std::exchange(ballHitReceiversSide, false)) {
            BallReturned();
        } else {
            EndPoint(C.Players.LastReceiver(), PointReason::Volley, PointType::ForcedError);
        }
    }

protected:
    virtual void BallLeftPlay(PointReason reason) = 0;
    virtual void BallReturned() {}

    void Winner(PointReason reason) { EndPoint(C.Players.LastHitter(), reason, PointType::Winner); }
    void Fault(PointReason reason) { EndPoint(C.Players.LastReceiver(), reason, faultType); }

    bool ballHitReceiversSide = false;

private:
    void BallBehindPlayer(int number) {
        // Before the bounce the ball can still miss the table, so passing a player decides nothing
        // yet; nor does passing the one who just hit it.
        if (ballHitReceiversSide && C.Players.ExpectedHitter().Number == number) {
            Winner(PointReason::BallBehindPlayer);
        }
    }

    PointType faultType;
};

class PlayingPointState final : public BallInFlightState {
public:
    explicit PlayingPointState(Context& context) : BallInFlightState(context, "PlayingPointState", PointType::ForcedError) {}

    void BallHitHittersSideOfTheTable() override { Fault(PointReason::BallHitWrongSideOfTable); }

private:
    // Once the ball has bounced on the receiver's half, the receiver has failed to return it;
    // before that, the hitter has sent it out.
    void BallLeftPlay(PointReason reason) override {
        if (ballHitReceiversSide) {
            Winner(reason);
        } else {
            Fault(reason);
        }
    }
};

/// A serve must bounce once on each half, the server's first. There are no lets.
class ServingState final : public BallInFlightState {
public:
    explicit ServingState(Context& context) : BallInFlightState(context, "ServingState", PointType::UnforcedError) {}

    // The first bounce here is required, so only a second one is a fault.
    void BallHitHittersSideOfTheTable() override {
        if (std::exchange(ballHitHittersSide, true)) {
            Fault(PointReason::BallHitWrongSideOfTable);
        }
    }

    void BallHitReceiversSideOfTheTable() override {
        if (ballHitHittersSide) {
            BallInFlightState::BallHitReceiversSideOfTheTable();
        } else {
            Fault(PointReason::BallHitWrongSideOfTable);
        }
    }

private:
    void BallLeftPlay(PointReason reason) override { Winner(reason); }
    // The return is a new flight, and the new state starts with no bounce recorded.
    void BallReturned() override { GoTo<PlayingPointState>(); }

    bool ballHitHittersSide = false;
};

class PreparingToServeState final : public State {
public:
    explicit PreparingToServeState(Context& context) : State(context, "PreparingToServeState") {}

    void OnEnter() override {
        C.Callbacks.PrepareToStartPointAsync(C.Players.Server(), C.Players.IsFirstServe()).SurfaceErrors();
    }
    // Stops the clock on leaving, by a hit or by a fault alike.
    void OnLeave() override { C.ServeTimer->Stop(); }

    void ServeBegun() override { C.ServeTimer->Start(); }
    // A new toss must reach its own apex before the serve may be hit.
    void BallTossed() override { ballApexed = false; }
    void BallApexed() override { ballApexed = true; }
    void ServeTimerExpired() override { ServeFault(PointReason::FailedToServeInTime); }

    void PlayerHitBall(const Player& hitter) override {
        if (!IsInTurn(hitter)) {
            return;
        }

        C.Players.ServeHit();
        if (ballApexed) {
            GoTo<ServingState>();
        } else {
            ServeFault(PointReason::ServedOnRise);
        }
    }

private:
    // Names the scorer from the server and not from the last hit, because a timeout comes before
    // the point has any hit.
    void ServeFault(PointReason reason) { EndPoint(C.Players.Not(C.Players.Server()), reason, PointType::UnforcedError); }

    bool ballApexed = false;
};

class PreparingPlayersState final : public State {
public:
    explicit PreparingPlayersState(Context& context) : State(context, "PreparingPlayersState") {}

    void OnEnter() override { C.Callbacks.StartTheMatchAsync(C.Players.Server(), C.ScoreCard.FirstTo()).SurfaceErrors(); }
    void PlayersReady() override { GoTo<PreparingToServeState>(); }
};

class WaitingToStartMatchState final : public State {
public:
    explicit WaitingToStartMatchState(Context& context) : State(context, "WaitingToStartMatchState") {}

    void StartMatch() override { GoTo<PreparingPlayersState>(); }
};

class PointCompleteState final : public State {
public:
    PointCompleteState(Context& context, PointComplete pointComplete)
        : State(context, "PointCompleteState"), pointComplete(std::move(pointComplete)) {}

    void OnEnter() override { C.Callbacks.PointCompleteAsync(pointComplete).SurfaceErrors(); }
    void ReadyToPlayNextPoint() override { GoTo<PreparingToServeState>(); }

private:
    PointComplete pointComplete;
};

// Overrides no message handler, so the match stays in this state.
class MatchCompleteState final : public State {
public:
    MatchCompleteState(Context& context, MatchComplete matchComplete)
        : State(context, "MatchCompleteState"), matchComplete(std::move(matchComplete)) {}

    void OnEnter() override {
        C.Players.MatchComplete();
        C.Callbacks.MatchCompleteAsync(matchComplete).SurfaceErrors();
    }

private:
    MatchComplete matchComplete;
};

// `scorer` refers to a player held by `Players`, so it still names the same one after the roles
// move on. An error is scored through its loser, the opponent of the scorer. In a match to 11, a
// point for player 1 at 10-7 makes 11-7 and completes the match.
void State::EndPoint(const Player& scorer, PointReason reason, PointType type) {
    const ScoreSummary score = type == PointType::Winner ? C.ScoreCard.Winner(scorer) : C.ScoreCard.Foul(C.Players.Not(scorer));
    if (C.ScoreCard.IsMatchComplete()) {
        GoTo<MatchCompleteState>(MatchComplete{scorer, reason, type, score});
        return;
    }

    // Done before the message is built, so that `NextServer` is the server of the coming point.
    C.Players.PointComplete();
    GoTo<PointCompleteState>(PointComplete{scorer, reason, type, score, C.Players.Server(), C.ScoreCard.IsMatchPoint()});
}

} // namespace

void UmpireStateMachineContext::TransitionTo(std::shared_ptr<UmpireState> newState) {
    Logger->Info("Entering state: {entering}", [&] { return Args{Arg::String("entering", std::string(newState->Name()))}; });
    if (Current) {
        Current->OnLeave();
    }
    // Set before `OnEnter`, so an answer that arrives during the callback reaches the new state.
    // `newState` keeps that state alive even if the answer replaces `Current`.
    Current = newState;
    newState->OnEnter();
}

// Only creates the state; the caller enters it through `TransitionTo`.
std::shared_ptr<UmpireState> UmpireState::CreateInitial(UmpireStateMachineContext& context) {
    return std::make_shared<WaitingToStartMatchState>(context);
}

void UmpireState::LogIgnoring(std::string_view message, const Args& args) const {
    if (C.Logger->Takes(LogSeverity::Info)) {
        C.Logger->Info(fmt::format("Ignoring message: {}", message), args);
    }
}

} // namespace Quandrel::Games::Vtx::Game
