/*
 * Builds the tutorial match and passes its events on to the script, the view and the umpire. One
 * state machine is shared by the controller and both players' parts, and its current stage is
 * asked afresh at each event, so a change of stage takes effect at once. The asynchronous
 * overrides report back to the umpire when their presentation is over, which keeps the match from
 * running ahead of what is shown.
 */
#include "Presentation/Tutorial/Script/TutorialMatchController.h"

#include "Presentation/Tutorial/Script/TutorialShots.h"
#include "Presentation/Tutorial/Script/TutorialStages.h"
#include "Presentation/Tutorial/Script/TutorialTrackers.h"
#include "Quandrel.Core/Logging/LogContext.h"

#include <memory>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

/// The two outer bands go to their neighbours, so that no serve of the pupil's is very early or very late.
constexpr Game::ServeTimings Forgiving(Game::ServeTimings timings) {
    // With ServingConfig, Early becomes 0.25 + 0.05 = 0.30 and Perfect 0.65 + 0.05 = 0.70, which
    // together fill the whole range of 1.
    return {.Early = timings.Early + timings.VeryEarly, .Perfect = timings.Perfect + timings.VeryLate};
}

// Both players get the same parts, tied to the one script. Only the serve calculator and the
// timings differ by caller; the return calculator gets the player's number so that it can ask the
// stage for the right side's shot.
template <class ServeShotCalculator>
Game::PlayerControllerArgs EquipPlayer(const Ref<TutorialStateMachine>& script, const Game::Player& player,
                                       Game::ServeTimings serveTimings) {
    return {.Player = player,
            .BoostTracker = Make<TutorialBoostTracker>(script),
            .HealthTracker = Make<TutorialHealthTracker>(script),
            .ExhaustionMonitor = Make<TutorialExhaustionMonitor>(script),
            .ServeTimings = serveTimings,
            .ServeShotCalculator = std::make_unique<ServeShotCalculator>(script),
            .ReturnShotCalculator = std::make_unique<TutorialReturnShotCalculator>(script, player.Number)};
}

} // namespace

// The order matters: the players' parts hold the script, and the first stage holds both players.
Ref<TutorialMatchController> TutorialMatchController::Create(const Ref<IScope>& scope, const CreateArgs& args) {
    const Game::MatchSetup& setup = args.Setup;
    const auto script = Make<TutorialStateMachine>(scope);

    const auto pupil = Make<Game::HumanPlayerController>(
        EquipPlayer<TutorialHumanServeShotCalculator>(script, setup.Player1, Forgiving(ServingConfig.Timings)),
        args.Views.Player1, std::make_unique<Game::NullP1ReminderTracker>());

    Game::BotBrain brain(std::make_unique<TutorialCoachServeShotStrategy>(),
                         std::make_unique<TutorialCoachReturnShotStrategy>(script), args.Views.Diagnostics->BotPlayer2());
    const auto coach = Make<Game::BotPlayerController>(
        EquipPlayer<TutorialCoachServeShotCalculator>(script, setup.Player2, ServingConfig.Timings), args.Views.Player2,
        std::move(brain));

    // A stage must be in place before the first tick, because IsSimulationPaused asks the current
    // one.
    script->TransitionTo(CreateFirstTutorialStage({.StateMachine = script,
                                                   .View = args.TutorialView,
                                                   .P1Controller = pupil,
                                                   .P2Controller = coach,
                                                   .Analytics = args.Analytics,
                                                   .OnMatchCompleted = args.OnMatchCompleted}));

    const Game::MatchParticipants participants{.View = args.Views.Match,
                                               .P1Controller = pupil,
                                               .P2Controller = coach,
                                               .Server = setup.Player1,
                                               .FirstTo = setup.FirstTo};
    return Make<TutorialMatchController>(scope, participants, script, args.TutorialView, args.Analytics);
}

TutorialMatchController::TutorialMatchController(const Ref<IScope>& scope, const Game::MatchParticipants& participants,
                                                 Ref<TutorialStateMachine> script, Ref<ITutorialView> tutorialView,
                                                 Ref<IAnalytics> analytics)
    : MatchControllerBase(scope, participants, Make<TutorialUmpireServeTimer>()),
      script(std::move(script)),
      tutorialView(std::move(tutorialView)),
      analytics(std::move(analytics)) {}

// A paused tick never reaches the base, and its `dt` is not added to a later one.
void TutorialMatchController::FixedUpdate(float dt) {
    if (!IsSimulationPaused()) {
        MatchControllerBase::FixedUpdate(dt);
    }
}

// The greeting is not awaited and runs beside the view's introduction. The umpire hears that the
// players are ready only once that introduction has ended.
Task<> TutorialMatchController::StartTheMatchAsync(Game::Player server, int firstTo) {
    playerControllers.StartMatch();
    analytics->Onboarding(OnboardingStep::TutorialStart);
    tutorialView->Welcome();
    co_await view->StartTheMatch(server, firstTo);
    umpire.PlayersReady();
}

// The stage receives the toss as a callback and decides when to call it, which may be before its
// own task ends. ServeBegun follows only after that task. Whether the server is new makes no
// difference here.
Task<> TutorialMatchController::PrepareToStartPointAsync(Game::Player server, bool) {
    TakePositions(server);
    co_await AnnounceServer(server);
    co_await script->Current()->PrepareToStartPointAsync(Bind(this, &TutorialMatchController::StartTossingBall, server));
    umpire.ServeBegun();
}

Task<> TutorialMatchController::PointCompleteAsync(Game::PointComplete pc) {
    logger->Info("PointComplete", {Arg::Explode("pc", PropertiesOf(pc))});
    EndPlay(pc.Reason);

    // The coach's outro runs beside the umpire's message, which waits for it.
    script->Current()->PointCompleteAsync(pc).SurfaceErrors();
    // Only the outcome is awaited, so the umpire may go on to the next point once it has been
    // shown.
    co_await ShowPointOutcome(pc);
    umpire.ReadyToPlayNextPoint();
}

// Here the stage is told before EndPlay, the reverse of PointCompleteAsync, and nothing is
// reported to the umpire afterwards.
Task<> TutorialMatchController::MatchCompleteAsync(Game::MatchComplete mc) {
    logger->Info("MatchComplete", {Arg::Explode("mc", PropertiesOf(mc))});
    script->Current()->MatchCompleteAsync().SurfaceErrors();
    EndPlay(mc.Reason);
    co_await ShowMatchOutcome(mc);
}

// The ball is in flight before the view hears of the serve, and the hit is called last. The other
// three hit handlers keep this order too.
void TutorialMatchController::OnP1ServedBall(const Game::ServeShotPtr& serve) {
    PutInFlight(P1Controller(), serve);
    tutorialView->Player1HitBall();
    view->Player1ServedBall(*serve);
    CallHit(P1Controller(), serve);
}

void TutorialMatchController::OnP2ServedBall(const Game::ServeShotPtr& serve) {
    // PutInFlight runs first, as its result is an argument of the view's call.
    view->Player2ServedBall(*serve, PutInFlight(P2Controller(), serve));
    CallHit(P2Controller(), serve);
}

void TutorialMatchController::OnP1ReturnedBall(const Game::GuidedReturnShot& guided) {
    // The stage learns of the return before the new shot is put in flight.
    script->Current()->OnP1ReturnedBall();
    PutInFlight(P1Controller(), guided.Shot);
    tutorialView->Player1HitBall();
    view->Player1ReturnedBall(guided);
    CallHit(P1Controller(), guided.Shot);
}

void TutorialMatchController::OnP2ReturnedBall(const Game::GuidedReturnShot& guided) {
    script->Current()->OnP2ReturnedBall();
    view->Player2ReturnedBall(guided, PutInFlight(P2Controller(), guided.Shot));
    CallHit(P2Controller(), guided.Shot);
}

void TutorialMatchController::Stepped(const Game::SimulationStep& step) {
    // Held for the whole step, so that if SimulationStepped moves the script on, the apex still
    // goes to the stage that saw the step begin.
    const Ref<TutorialState> stage = script->Current();
    stage->SimulationStepped(step);
    if (step.BallApexed) {
        stage->OnBallApexedAsync().SurfaceErrors();
    }
    MatchControllerBase::Stepped(step);
}

} // namespace Quandrel::Games::Vtx
