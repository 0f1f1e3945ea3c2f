/*
 * Runs the tutorial as a chain of states, where each stage answers which shots are played and
 * makes its successor when its point, or in the case of stage 5 its match, is over. In stages 1
 * and 2 the player serves; in stages 3 and 4 the coach serves and the game freezes at the top of
 * the bounce; stage 5 is free play over several points, and stage 6 only reports the end. The
 * context is copied from stage to stage, so all of them work on the same view and controllers,
 * while counters and flags start afresh in each.
 */
#include "Presentation/Tutorial/Script/TutorialStages.h"

#include "Quandrel.Core/Logging/QdLog.h"

#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx {

namespace {

using Game::ShotMode;
using Return = TutorialReturnShotType;
using Serve = TutorialServeShotType;

/// The steps that the stages are put together from.
class Stage : public TutorialState {
public:
    explicit Stage(TutorialStateMachineContext context) : c(std::move(context)) {}

protected:
    template <class Next>
    void TransitionTo() const {
        // The successor gets a copy of the context. It is the current stage, and its OnEnter has
        // run, by the time this returns.
        c.StateMachine->TransitionTo(Make<Next>(c));
    }

    void LogProgress(OnboardingStep step) const { c.Analytics->Onboarding(step); }

    void PreparePlayerToServe(bool isNewServer) const {
        // Not awaited: the player gets into position while the coach's intro already runs.
        // SurfaceErrors is there because nobody waits for the outcome.
        c.P1Controller->PrepareToServe_TutorialAsync().SurfaceErrors();
        c.P2Controller->PrepareToReceiveServe(isNewServer);
    }

    TutorialStateMachineContext c;
};

/// The coach serves, and the game stops at the top of the bounce, with the ball's path drawn, until the player hits.
class PausingStage : public Stage {
public:
    using Stage::Stage;

    bool IsSimulationPaused() const override { return isPaused; }

    void SimulationStepped(const Game::SimulationStep& step) override {
        // Records only between the coach's shot and its apex, and only every second step: steps 10
        // to 15 add the positions of 10, 12 and 14. The view is told the new length each time, so
        // that it can reserve room for the path before it has to show it.
        if (awaitsApex && step.StepNumber % 2 == 0) {
            ballPositions.push_back(step.Position);
            c.View->BallFlight_Lengthen(ballPositions.size());
        }
    }

    Task<> OnBallApexedAsync() override {
        // Clears the flag as it reads it, so one coach's shot gives one pause. Apexes of the
        // player's own shots find it false and change nothing.
        if (!std::exchange(awaitsApex, false)) {
            co_return;
        }
        // Set before the first wait: the ball must already stand still while the path is drawn and
        // the player is prompted. Only the player's return clears it.
        isPaused = true;
        // Takes the positions out and leaves an empty list, so the path of the next lob doesn't
        // begin with the points of this one.
        co_await c.View->BallFlight_Show(std::exchange(ballPositions, {}));
        co_await PromptToHit();
    }

    void OnP1ReturnedBall() override {
        isPaused = false;
        c.View->BallFlight_Hide();
    }

    // Arms the next pause. In stage 4, where the coach lobs back, this makes each lob of the rally
    // stop at its top.
    void OnP2ReturnedBall() override { awaitsApex = true; }

protected:
    // Called with the game paused and the path shown. It has to let the player receive, since the
    // pause lasts until the ball is hit.
    virtual Task<> PromptToHit() = 0;

    // Prepares the coach behind the intro speech, and lets him serve only once the player has
    // tapped the speech away. The flag is armed last, so that a ball still bouncing during the
    // speech neither records a path nor pauses the game.
    Task<> LetCoachServe(int stage, Action startTossingBall) {
        c.P2Controller->PrepareToServeAsync(true).SurfaceErrors();
        co_await c.View->CoachSays_StageIntro(stage, startTossingBall);
        c.P1Controller->PrepareToReceiveServe_Tutorial();
        c.P2Controller->ServeWhenReady();
        awaitsApex = true;
    }

private:
    std::vector<QdVector3> ballPositions;
    bool awaitsApex = false; ///< Only of the coach's shots: the last stage's ball may still be in the air.
    bool isPaused = false;
};

/// The end.
class TutorialStage6 final : public Stage {
public:
    using Stage::Stage;

    // Runs inside the transition from stage 5, so the end is reported as soon as that stage's
    // outro has been tapped away. The step is logged before the callback, which leads off this
    // screen.
    void OnEnter() override {
        LogProgress(OnboardingStep::TutorialComplete);
        c.OnMatchCompleted();
    }
};

/// Free play for the last point. The coach soon puts up a lob, and serves into the net before the score gets close.
class TutorialStage5 final : public Stage {
public:
    using Stage::Stage;

    Serve GetP1ServeShotType(ShotMode mode) const override {
        return mode == ShotMode::Attack ? Serve::FastServe : Serve::BackspinServe;
    }

    Serve GetP2ServeShotType() const override { return p2ServeShotType; }

    TutorialReturnShotSpec GetP1ReturnShotType(const Game::ReturnShotTiming& timing, const Game::ShotSummary& incoming,
                                               ShotMode mode) const override {
        // A mistimed hit goes into the net in either mode; the mode still picks the stroke that is
        // seen, a drive or a push.
        if (!timing.IsInStrikeWindow()) {
            return {mode == ShotMode::Attack ? Return::Drive : Return::Push, {Game::Outcome::Net, Game::Reason::Mistimed}};
        }
        if (mode != ShotMode::Attack) {
            return {Return::Push};
        }
        // Asked before IsSmashable, so an attack on a smash is always a lob, whatever that flag
        // says. Without attack the shot is a push, even against a ball that could be smashed.
        if (incoming.IsSmash()) {
            return {Return::Lob};
        }
        return {incoming.IsSmashable ? Return::Smash : Return::Drive};
    }

    // Counts the returns of both players in this point, not the serve. After one return each the
    // count is 2, and from then on the coach lobs, which gives the player something to smash.
    TutorialReturnShotSpec GetP2ReturnShotType() const override { return {hitCount < 2 ? Return::Drive : Return::Lob}; }

    TutorialReturnTiming GetP2ReturnTiming(const Game::Shot& incoming) const override { return ReturnAllButASmash(incoming); }

    void OnP1ReturnedBall() override { ++hitCount; }
    void OnP2ReturnedBall() override { ++hitCount; }

    Task<> PrepareToStartPointAsync(Action startTossingBall) override {
        const bool isNewServer = pointsPlayed % 2 == 0;
        // The player serves points 0 and 1, the coach those from 2 on. The coach's points have no
        // speech, so his preparation is awaited and the toss is started right here.
        if (pointsPlayed >= 2) {
            co_await c.P2Controller->PrepareToServeAsync(isNewServer);
            startTossingBall();
            c.P1Controller->PrepareToReceiveServe_Tutorial();
            c.P1Controller->ReceiveWhenReady_TutorialStage5();
            c.P2Controller->ServeWhenReady();
            co_return;
        }

        PreparePlayerToServe(isNewServer);
        // Only the first point has an intro, which takes over starting the toss. The second has
        // none, so it must start the toss itself.
        if (pointsPlayed == 0) {
            LogProgress(OnboardingStep::Stage5_Intro);
            co_await c.View->CoachSays_StageIntro(5, startTossingBall);
        } else {
            startTossingBall();
        }
        co_await c.P1Controller->ServeWhenReady_TutorialStage5_Async();
    }

    Task<> PointCompleteAsync(Game::PointComplete pc) override {
        hitCount = 0;
        ++pointsPlayed;
        // The coach's third point. At least three points have been played by then, so he serves
        // the next one and the change counts from that serve on; nothing sets the serve back
        // afterwards.
        if (pc.Score.Player2Score == 3) {
            QdLog::Debug("This is P2's last chance to deliberately lose the point.");
            p2ServeShotType = Serve::ServeIntoNet;
        }
        // The outros of the earlier stages release the umpire's message when they end. A point
        // here has no outro, so nothing would release a message that was held.
        c.View->DontHoldUmpireMessage();
        return Task<>::CompletedTask();
    }

    // The outro hangs on the end of the match, not of a point, because this stage lasts for
    // several points.
    Task<> MatchCompleteAsync() override {
        co_await c.View->CoachSays_StageOutro(5);
        TransitionTo<TutorialStage6>();
    }

    // The coach lets a smash go, which ends the rally in the player's favour, and meets all else
    // at its apex. Static, because stage 4 plays by the same rule.
    static TutorialReturnTiming ReturnAllButASmash(const Game::Shot& incoming) {
        return incoming.Type.IsSmash() ? TutorialReturnTiming::DoNothing : TutorialReturnTiming::HitOnApex;
    }

private:
    Serve p2ServeShotType = Serve::FastServe;
    int hitCount = 0;
    int pointsPlayed = 0;
};

/// Lob after lob, until the player smashes one.
class TutorialStage4 final : public PausingStage {
public:
    using PausingStage::PausingStage;

    Serve GetP2ServeShotType() const override { return Serve::SmashableServe; }

    TutorialReturnShotSpec GetP1ReturnShotType(const Game::ReturnShotTiming&, const Game::ShotSummary&,
                                               ShotMode mode) const override {
        // Timing is not looked at, since the ball hangs still when the player hits. Without attack
        // the player only lobs back, the coach lobs again, and the rally goes on until a smash.
        return {mode == ShotMode::Attack ? Return::Smash : Return::Lob};
    }

    TutorialReturnShotSpec GetP2ReturnShotType() const override { return {Return::Lob}; }

    TutorialReturnTiming GetP2ReturnTiming(const Game::Shot& incoming) const override {
        return TutorialStage5::ReturnAllButASmash(incoming);
    }

    Task<> PrepareToStartPointAsync(Action startTossingBall) override {
        LogProgress(OnboardingStep::Stage4_Intro);
        return LetCoachServe(4, startTossingBall);
    }

    void OnP1ReturnedBall() override {
        // The base has to end the pause and hide the path. After that, touches are ignored until
        // the next lob has reached its top and PromptToHit turns them on again.
        PausingStage::OnP1ReturnedBall();
        c.View->DisableHumanInput();
        c.View->HideButtons();
    }

    Task<> PointCompleteAsync(Game::PointComplete) override {
        co_await c.View->CoachSays_StageOutro(4);
        // The smash that ended the point turned input off, and no further prompt comes to turn it
        // on. Without this line stage 5 would begin with a player who can't touch anything.
        c.View->EnableHumanInput();
        TransitionTo<TutorialStage5>();
    }

private:
    // Runs for each lob of the rally, so the reminder is shown again each time. Input comes back
    // last, once the player's controller is ready to receive.
    Task<> PromptToHit() override {
        c.View->CoachReminder_Stage(4);
        c.P1Controller->ReceiveWhenReady_TutorialStage3and4();
        c.View->EnableHumanInput();
        return Task<>::CompletedTask();
    }
};

/// Return a serve.
class TutorialStage3 final : public PausingStage {
public:
    using PausingStage::PausingStage;

    // Either mode returns the ball, whatever the timing. The coach doesn't answer it:
    // GetP2ReturnTiming is left at the base's DoNothing, so the point ends with this one return.
    TutorialReturnShotSpec GetP1ReturnShotType(const Game::ReturnShotTiming&, const Game::ShotSummary&,
                                               ShotMode mode) const override {
        return {mode == ShotMode::Attack ? Return::Drive : Return::Push};
    }

    Task<> PrepareToStartPointAsync(Action startTossingBall) override {
        LogProgress(OnboardingStep::Stage3_Intro);
        return LetCoachServe(3, startTossingBall);
    }

    Task<> PointCompleteAsync(Game::PointComplete) override {
        co_await c.View->CoachSays_StageOutro(3);
        TransitionTo<TutorialStage4>();
    }

private:
    Task<> PromptToHit() override {
        // The game stays paused behind this second speech. The player can hit only after tapping
        // it away, so that tap isn't taken for a stroke.
        co_await c.View->CoachSays_Stage3_Guidance();
        c.View->CoachReminder_Stage(3);
        c.P1Controller->ReceiveWhenReady_TutorialStage3and4();
    }
};

/// Serve with backspin.
class TutorialStage2 final : public Stage {
public:
    using Stage::Stage;

    // The mode is ignored: in this stage even an attacking swing serves with backspin.
    Serve GetP1ServeShotType(ShotMode) const override { return Serve::BackspinServe; }

    Task<> PrepareToStartPointAsync(Action startTossingBall) override {
        PreparePlayerToServe(true);
        LogProgress(OnboardingStep::Stage2_Intro);
        co_await c.View->CoachSays_StageIntro(2, startTossingBall);
        c.View->AnimateInArrow_Backspin();
        c.View->CoachReminder_Stage(2);
        co_await c.P1Controller->ServeWhenReady_TutorialStage2_Async();
    }

    Task<> PointCompleteAsync(Game::PointComplete) override {
        // The next stage takes over before the outro is spoken, so what the match asks during the
        // speech is answered by stage 3. Stages 3 and 4 do it the other way round, and stay
        // current until their outro is over.
        TransitionTo<TutorialStage3>();
        co_await c.View->CoachSays_StageOutro(2);
    }
};

/// Serve with attack.
class TutorialStage1 final : public Stage {
public:
    using Stage::Stage;

    // The serve itself is left to the base, which gives a fast serve in either mode. Arrow and
    // reminder come after the speech, and the player may serve only then.
    Task<> PrepareToStartPointAsync(Action startTossingBall) override {
        PreparePlayerToServe(true);
        LogProgress(OnboardingStep::Stage1_Intro);
        co_await c.View->CoachSays_StageIntro(1, startTossingBall);
        c.View->AnimateInArrow_Attack();
        c.View->CoachReminder_Stage(1);
        co_await c.P1Controller->ServeWhenReady_TutorialStage1_Async();
    }

    Task<> PointCompleteAsync(Game::PointComplete) override {
        TransitionTo<TutorialStage2>();
        co_await c.View->CoachSays_StageOutro(1);
    }
};

} // namespace

// Only makes the stage. It takes effect once it is handed to the state machine's TransitionTo.
Ref<TutorialState> CreateFirstTutorialStage(TutorialStateMachineContext context) {
    return Make<TutorialStage1>(std::move(context));
}

} // namespace Quandrel::Games::Vtx
