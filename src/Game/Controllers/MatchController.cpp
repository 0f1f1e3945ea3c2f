/*
 * Runs a match by passing its events to the view, statistics, achievements, challenges, pickups
 * and diagnostics. The coroutines wait for the view or the server to finish before they tell the
 * umpire to go on, which keeps the rules in step with the screen. Shot handlers record the shot
 * first, then put it in flight, show it and call the hit. When a point or the match ends,
 * currentShot is what the statistics and challenges judge it by.
 */
#include "Game/Controllers/MatchController.h"

#include "Quandrel.Core/Logging/LogContext.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx::Game {

MatchController::MatchController(const Ref<IScope>& scope, MatchControllerArgs args)
    : MatchControllerBase(scope, args.Participants, args.ServeTimer),
      serveTimer(args.ServeTimer),
      boostModeMonitor(args.BoostModeMonitor),
      diagnostics(args.Diagnostics),
      healthThresholds(args.HealthThresholds),
      achievements(std::move(args.Achievements)),
      challenges(args.Challenges),
      analytics(args.Analytics),
      pickups(args.Pickups),
      welcomeParty(args.WelcomeParty),
      meta(std::move(args.Meta)),
      matchStats(P1Controller().Player().Character, P2Controller().Player().Character) {
    P1Controller().BoostEarned().Add(this, {challenges, &ChallengesProgressTracker::P1EarnedBoost});
    P1Controller().Exhausted().Add(this, [this] { matchStats.Player1.Exhausted(); });
    P2Controller().Exhausted().Add(this, [this] { matchStats.Player2.Exhausted(); });

    // The server is looked up at each progress event, so the display follows a change of server
    // without subscribing again.
    serveTimer->OnProgress().Add(this, [this](float progress) { playerControllers.Server().UpdateServeTimer(progress); });
    // The timer does not end the point itself; the umpire decides what its expiry means.
    serveTimer->OnComplete().Add(this, [this] { umpire.ServeTimerExpired(); });

    challenges->ChallengeCompleted().Add(this, {view, &IMatchView::Player1ChallengeCompleted});
    challenges->ChallengeProgressed().Add(this, {view, &IMatchView::Player1ChallengeProgressed});
    challenges->ChallengeReset().Add(this, {view, &IMatchView::Player1ChallengeReset});
}

MatchSummary MatchController::Summary() const {
    return {.MatchId = meta.MatchId,
            .Stats = matchStats,
            .Challenges = challenges->Challenges(),
            .HasEnteredBoostMode = boostModeMonitor.HasEnteredBoostMode,
            .NumSkinEventPoints = pickups->PointsThisMatch()};
}

Task<> MatchController::Start() {
    const Player& player1 = P1Controller().Player();
    const Player& player2 = P2Controller().Player();
    // Analytics gets 0 as the rank of a player 1 who is not human, and 0 as the rating of a player
    // 2 who is not a bot.
    const int p1Rank = player1.AsHuman() ? player1.AsHuman()->RankNum : 0;
    const float p2BotRating = player2.AsBot() ? player2.AsBot()->Rating : 0;
    analytics->MatchStart(meta.MatchId, meta.ArenaChanged, player1.Character.Id, p1Rank, player1.PowerLevel(), p2BotRating,
                          player2.Character.Id, player2.PowerLevel());

    return MatchControllerBase::Start();
}

void MatchController::LateUpdate(float dt) {
    // The controllers advance first, so the tiredness, diagnostics and positions below are read
    // from this frame's state.
    playerControllers.Update(dt);
    serveTimer->Tick(dt);
    UpdatePlayer1Tiredness();
    diagnostics->UpdateDetails(matchStats.TotalShots(), P1Controller().Health(), P2Controller().Health(),
                               P1Controller().Transform(), P2Controller().Transform());
    PositionPlayers();
}

void MatchController::UpdatePlayer1Tiredness() {
    const Health health = P1Controller().Health();
    const float low = healthThresholds.Low;
    // Tiredness is how far health has fallen below Low, as a share of Low. With Low at 0.4, health
    // of 0.4 or more gives 0, 0.1 gives 0.75 and 0 gives 1. Low has to be above zero for the
    // division.
    view->UpdatePlayer1Tiredness(health.Status, std::clamp((low - health.Value) / low, 0.0f, 1.0f));
}

Task<> MatchController::StartTheMatchAsync(Player server, int firstTo) {
    matchStats.StartMatch();
    playerControllers.StartMatch();
    achievements.StartMatch(P1Controller().Player(), P2Controller().Player());

    co_await view->StartTheMatch(server, firstTo);

    diagnostics->StartTheMatch(P2Controller().Player());
    // Comes after the wait, so the umpire does not begin play while the view is still presenting
    // the match.
    umpire.PlayersReady();
}

// Resets the records for the new point, shows boost mode if it is due, announces the server,
// prepares both players and starts the toss. The steps are sequential: the toss cannot start
// before the server's preparation has completed.
Task<> MatchController::PrepareToStartPointAsync(Player server, bool isNewServer) {
    view->HideP1Pickup();
    pickups->StartNewPoint();
    matchStats.StartPoint(server.Number);
    achievements.StartPoint();
    challenges->StartPoint(server.Number);
    diagnostics->StartPoint();
    TakePositions(server);

    if (boostModeMonitor.IsBoostModeRequired) {
        // Replaces the whole monitor, so its other fields return to their defaults, while
        // HasEnteredBoostMode stays set for Summary.
        boostModeMonitor = {.HasEnteredBoostMode = true};
        matchStats.EnterBoostMode();
        playerControllers.EnterBoostMode();
        co_await view->EnterBoostMode();
    }
    co_await AnnounceServer(server);

    playerControllers.StartHealthRecovery();
    // The receiver's preparation returns at once; only the server's is waited for.
    playerControllers.Receiver().PrepareToReceiveServe(isNewServer);
    co_await playerControllers.Server().PrepareToServeAsync(isNewServer);

    playerControllers.Server().ServeWhenReady();
    StartTossingBall(server);
    umpire.ServeBegun();
}

Task<> MatchController::PointCompleteAsync(PointComplete pc) {
    logger->Info("PointComplete", [&pc] { return Args{Arg::Explode("pc", PropertiesOf(pc))}; });
    // The records take the point in before EndPlay and before its outcome is shown.
    matchStats.PointComplete(pc, currentShot.get());
    achievements.PointComplete(pc.Scorer.Number, pc.PointType, pc.IsMatchPoint, pc.Score);
    challenges->PointComplete(pc.Scorer.Number, pc.PointType, currentShot.get());

    EndPlay(pc.Reason);
    co_await ShowPointOutcome(pc);
    // The next point has to wait until the outcome has been shown.
    umpire.ReadyToPlayNextPoint();
}

Task<> MatchController::MatchCompleteAsync(Game::MatchComplete mc) {
    logger->Info("MatchComplete", [&mc] { return Args{Arg::Explode("mc", PropertiesOf(mc))}; });
    if (welcomeParty.TryCollect()) {
        view->P1CollectedWelcomePartyHat(welcomeParty.Progress(), welcomeParty.TargetPoints());
    }

    // The challenges judge the match by statistics that include its last point.
    matchStats.MatchComplete(mc, currentShot.get());
    achievements.MatchComplete(mc.Scorer.Number, mc.PointType);
    challenges->MatchComplete(mc.Scorer.Number, mc.PointType, currentShot.get(), matchStats);

    EndPlay(mc.Reason);
    co_await ShowMatchOutcome(mc);
    // Raised last, so listeners get a summary with the final statistics and challenges, after the
    // outcome has been shown.
    matchComplete.Invoke(Summary());
}

void MatchController::OnP1ServedBall(const ServeShotPtr& serve) {
    diagnostics->Player1ServedBall(*serve);
    matchStats.Player1.ServedBall(*serve);
    achievements.P1HitBall(*serve);
    challenges->P1ServedBall(*serve);

    SendToP2(serve);
    view->Player1ServedBall(*serve);
    CallHit(P1Controller(), serve);
}

void MatchController::OnP2ServedBall(const ServeShotPtr& serve) {
    diagnostics->Player2ServedBall(*serve);
    matchStats.Player2.ServedBall(*serve);
    challenges->P2ServedBall();

    // Sending the shot yields player 1's guidance, so it has to come before the view call that
    // shows it.
    const ReturnShotGuidance guidance = SendToP1(serve);
    view->Player2ServedBall(*serve, guidance);
    CallHit(P2Controller(), serve);
}

void MatchController::OnP1ReturnedBall(const GuidedReturnShot& guided) {
    const ReturnShot& shot = *guided.Shot;
    diagnostics->Player1ReturnedBall(shot);
    matchStats.Player1.ReturnedBall(guided);
    achievements.P1HitBall(shot);
    challenges->P1ReturnedBall(shot);

    SendToP2(guided.Shot);
    view->Player1ReturnedBall(guided);
    // LateUpdate refreshes this too; doing it here shows the state at the hit without waiting for
    // the next frame.
    UpdatePlayer1Tiredness();
    CallHit(P1Controller(), guided.Shot);
}

void MatchController::OnP2ReturnedBall(const GuidedReturnShot& guided) {
    const ReturnShot& shot = *guided.Shot;
    diagnostics->Player2ReturnedBall(shot);
    matchStats.Player2.ReturnedBall(guided);
    achievements.P2ReturnedBall(shot);
    challenges->P2ReturnedBall();

    const ReturnShotGuidance guidance = SendToP1(guided.Shot);
    // A pickup may or may not result from the shot; its position is shown before the return
    // itself.
    if (const auto position = pickups->TryCreate(shot)) {
        view->ShowP1Pickup(*position);
    }
    view->Player2ReturnedBall(guided, guidance);
    CallHit(P2Controller(), guided.Shot);
}

void MatchController::SendToP2(const ShotPtr& shot) {
    PutInFlight(P1Controller(), shot);
    // A mishit still goes into flight, but it does not start the opponent's turn for diagnostics.
    if (!shot->IsMishit()) {
        diagnostics->Player2StartsTurn(*shot);
    }
}

// The mirror of SendToP2, except that it hands back the guidance, which the view needs for player
// 1.
ReturnShotGuidance MatchController::SendToP1(const ShotPtr& shot) {
    const ReturnShotGuidance guidance = PutInFlight(P2Controller(), shot);
    if (!shot->IsMishit()) {
        diagnostics->Player1StartsTurn(*shot);
    }
    return guidance;
}

void MatchController::BallHitFarSideOfTable(QdVector3 position, int bounceNum) {
    MatchControllerBase::BallHitFarSideOfTable(position, bounceNum);
    // A bounce on the far side settles the pickup: it is either collected and its progress shown,
    // or hidden.
    if (pickups->TryCollect()) {
        view->P1HitPickup(pickups->TotalPoints(), pickups->TargetPoints());
    } else {
        view->HideP1Pickup();
    }
}

void MatchController::Stepped(const SimulationStep& step) {
    // Diagnostics sees the step before the base class acts on it, and so before any events that
    // the base raises from it.
    diagnostics->SimulationStepped(step);
    MatchControllerBase::Stepped(step);
}

} // namespace Quandrel::Games::Vtx::Game
