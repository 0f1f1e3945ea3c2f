/*
 * Connects a match's controller, view and use cases, from the built view to the results screen.
 * BuildController must have run before StartMatch, as Play uses the controller that it stores.
 * When the controller reports the end, ShowResults records a win or a loss through a use case and
 * moves on with what that returned.
 */
#include "Presentation/Game/MatchPresenter.h"

#include "Application/UseCases/MatchCompletion.h"
#include "Application/UseCases/MatchRequest.h"
#include "Presentation/Game/MatchDebugFactory.h"
#include "Presentation/Game/MatchView.h"
#include "Presentation/Screens/MatchResults/MatchResultsModel.h"
#include "Quandrel.Core/Collections/Sequences.h"

namespace Quandrel::Games::Vtx {

namespace {

// Joins two sources: the model knows who played and at what power level, the summary what they
// did. Player 1's returns are broken down by type; of player 2's play only the points are kept.
MatchResults ResultsOf(const MatchModel& model, const Game::MatchSummary& summary) {
    const Game::MatchStatsPlayer& p1 = summary.Stats.Player1;
    // Null when player 2 is no bot; the rating is then 0.
    const Game::BotPlayer* bot = model.Player2.AsBot();
    return {.Duration = summary.Stats.Duration(),
            .MatchId = summary.MatchId,
            .Player1 = {.CharacterId = model.Player1.Character.Id,
                        .NumBallsHit = p1.NumBallsHitThisMatch,
                        .NumPerfectShots = p1.NumPerfectShots,
                        .PointsScored = p1.PointsScored,
                        .PowerLevel = model.Player1.PowerLevel(),
                        .ReturnsHit_Chop = p1.NumReturnsHit_Chop,
                        .ReturnsHit_Drive = p1.NumReturnsHit_Drive,
                        .ReturnsHit_Flip = p1.NumReturnsHit_Flip,
                        .ReturnsHit_Loop = p1.NumReturnsHit_Loop,
                        .ReturnsHit_Push = p1.NumReturnsHit_Push,
                        .ReturnsHit_Smash = p1.NumReturnsHit_Smash,
                        .SkillScore = p1.SkillScore()},
            .Player2 = {.BotRating = bot ? bot->Rating : 0,
                        .CharacterId = model.Player2.Character.Id,
                        .PointsScored = summary.Stats.Player2.PointsScored,
                        .PowerLevel = model.Player2.PowerLevel()}};
}

ChallengeUpdate UpdateOf(const Game::InMatchChallenge& challenge) {
    return {.Id = challenge.Id, .Delta = challenge.Delta, .IsDaily = challenge.IsDaily};
}

} // namespace

void MatchPresenter::OnViewBuilt() {
    Try({this, &MatchPresenter::BuildController});
}

void MatchPresenter::BuildController() {
    const auto debug = Resolve<IMatchDebugFactory>();
    // The views come first because the builder takes them as input. Diagnostics is added here, as
    // the view's result leaves it unset.
    Game::MatchViews views = view->InitaliseForPlayers(model->ServingConfig());
    views.Diagnostics = debug->CreateDiagnostics(view, {view, &MatchView::CreatePropContainer}, *model);

    const Game::MatchBuilder builder(Resolve<IAnalytics>(), Resolve<IAchievementReporter>(),
                                     Resolve<IScopedLocalNameValueStoreFactory>());
    controller = builder.Build(view, *model, views);
    debug->CreateMenu(view, controller->P1Controller(), controller->P2Controller(), {controller, &Game::MatchController::End});
    // Subscribed before Animate lets the ticks reach the controller, so the match can't end before
    // there is a handler.
    controller->MatchComplete().Add(view, {this, &MatchPresenter::OnMatchComplete});
    view->Animate(controller);
}

void MatchPresenter::StartMatch() {
    TryAsync(Bind(this, &MatchPresenter::Play));
}

Task<> MatchPresenter::Play() {
    // The start is reported before the controller runs, so if Execute throws, the match doesn't
    // start.
    Use<UserStartsMatch>()->Execute();
    co_await controller->Start();
}

void MatchPresenter::OnMatchComplete(const Game::MatchSummary& summary) {
    // Touch goes off before the results are worked out, so that the player can't act on a match
    // that is over.
    DisableTouchInput();
    Try([&] { ShowResults(summary); });
}

void MatchPresenter::ShowResults(const Game::MatchSummary& summary) {
    const CharacterId playedAs = model->Player1.Character.Id;
    const std::vector<ChallengeUpdate> challenges = ToArrayOf(summary.Challenges, UpdateOf);
    const MatchResults results = ResultsOf(*model, summary);

    const auto builder = Construct<Screens::MatchResults::MatchResultsModelBuilder>();
    // Any winner number other than 1 counts as a loss. In both branches the use case runs first,
    // because the results model takes what it returned.
    if (summary.Stats.WinnerPlayerNum() == 1) {
        const auto won = Use<UserWinsMatch>()->Execute(playedAs, challenges, results, summary.NumSkinEventPoints);
        TransitionTo(builder->Build_ForWin(model->Player1, model->Player2, summary.Stats, won));
    } else {
        const auto lost = Use<UserLosesMatch>()->Execute(playedAs, challenges, results, summary.NumSkinEventPoints);
        TransitionTo(builder->Build_ForLoss(model->Player1, model->Player2, summary.Stats, lost));
    }
}

} // namespace Quandrel::Games::Vtx
