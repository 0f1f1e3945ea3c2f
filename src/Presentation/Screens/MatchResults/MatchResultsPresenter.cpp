/*
 * Settles the star points while the screen binds, then answers the view's buttons with an advert,
 * a bonus or a move to another screen. Star points come from the stored match context or from one
 * of two messages, and the first answer to arrive is the one the model keeps. Each handler for a
 * button turns touch input off before it does its work, so that a second tap cannot start the same
 * thing twice. The performance bonus runs as a coroutine that ends by giving its reward to the
 * view, which brings in the footer that leads back to NextRequested.
 */
#include "Presentation/Screens/MatchResults/MatchResultsPresenter.h"

#include "Application/IAnalytics.h"
#include "Application/Messages/AdMessages.h"
#include "Application/Messages/StarLeagueMessages.h"
#include "Application/Services/Ads/Ads.h"
#include "Application/Services/GameService/RemoteMatchContext.h"
#include "Application/UseCases/InterstitialAds.h"
#include "Application/UseCases/Onboarding.h"
#include "Application/UseCases/RewardAds.h"
#include "Presentation/Frame/RewardAdFlow.h"
#include "Presentation/Screens/CharacterUnlocked/CharacterUnlockedModel.h"
#include "Presentation/Screens/Home/HomeModel.h"
#include "Presentation/Screens/LeagueUnlocked/LeagueUnlockedModel.h"
#include "Presentation/Screens/MatchResults/MatchResultsView.h"
#include "Presentation/Screens/Matchmaking/MatchmakingModel.h"
#include "Presentation/Screens/PowerPackOpening/PowerPackOpeningModel.h"
#include "Quandrel.Core/Logging/TryOrLog.h"
#include "Quandrel.Games.Core.Engine/Colors/QdColor.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

namespace Quandrel::Games::Vtx::Screens::MatchResults {

namespace {

const TimeSpan AdLoadTimeout = TimeSpan::FromSeconds(8);
constexpr Engine::Color LeagueWipeColor = QdColor::FromHex("DF4C00");

} // namespace

void MatchResultsPresenter::OnBind() {
    Use<AppRequestsPrepareInterstialAdForMatchResults>()->Execute(model->IsP1Winner());
    // The points are an extra on this screen, so an exception while preparing them is logged here
    // and binding goes on.
    TryOrLog("MatchResultsPresenter unable to prepare for StarPoints award.", [this] { PrepareStarPoints(); });
}

// Ends in one of four ways: no context, points already awarded, failure already known, or a wait
// for messages. Without a context the model is left as it was, with Updated() still false.
void MatchResultsPresenter::PrepareStarPoints() {
    const auto context = Resolve<RemoteMatchContextStore>()->TryConsume();
    if (!context) {
        return;
    }
    if (const auto& update = context->TryGetLeaderboardUpdate()) {
        model->StarPoints.Update(update->P1PointsAwarded.Value, update->P2PointsAwarded.Value);
        return;
    }
    // A failure that is already known has to be recorded here, since the subscriptions below are
    // made just for a report that is still to come.
    if (context->HasUpdateFailed()) {
        model->StarPoints.UpdateFailed();
        return;
    }

    // The report is still on its way.
    MessageBus()->SubscribeTo<StarPointsUpdated>(view, {this, &MatchResultsPresenter::OnStarPointsUpdated});
    MessageBus()->SubscribeTo<StarPointsUpdateFailed>(view, {this, &MatchResultsPresenter::OnStarPointsUpdateFailed});
}

// The first answer wins. Once Updated() is true, by points or by failure, a later message changes
// nothing and the view is not told again.
void MatchResultsPresenter::OnStarPointsUpdated(const StarPointsUpdated& message) {
    if (!model->StarPoints.Updated()) {
        model->StarPoints.Update(message.P1PointsAwarded.Value, message.P2PointsAwarded.Value);
        view->ModelUpdated();
    }
}

void MatchResultsPresenter::OnStarPointsUpdateFailed() {
    if (!model->StarPoints.Updated()) {
        model->StarPoints.UpdateFailed();
        view->ModelUpdated();
    }
}

// Reached from the footer, from skipping the bonus and from an abandoned advert, so touch input
// may already be off when it starts.
void MatchResultsPresenter::NextRequested() {
    DisableTouchInput();
    Try([this] {
        // A player whose first win is still pending goes straight into another match, past the
        // home screen and its interstitial advert.
        if (Use<OnboardingStatus>()->IsFirstMatchWinPending()) {
            Resolve<IAnalytics>()->OnboardingFirstMatchStart();
            TransitionTo<Matchmaking::MatchmakingModel>(Bind(this, &MatchResultsPresenter::OnboardingMatchmakingModel));
        } else {
            GoHome();
        }
    });
}

Matchmaking::MatchmakingModel MatchResultsPresenter::OnboardingMatchmakingModel() const {
    return Construct<Matchmaking::MatchmakingModelBuilder>()->BuildForOnboarding();
}

// Home is built by a callback instead of here, and the advert is handed over as a second callback
// for the transition to run.
void MatchResultsPresenter::GoHome() {
    TransitionTo<Home::HomeModel>(Bind(this, &MatchResultsPresenter::HomeModel), std::nullopt,
                                  Bind(this, &MatchResultsPresenter::ShowInterstitialAd));
}

Home::HomeModel MatchResultsPresenter::HomeModel() const {
    const auto builder = Construct<Home::HomeModelBuilder>();
    // Passed on as an optional: after a loss there are no tokens, and the builder receives the
    // empty value.
    builder->AddOpeningTask_TokensEarned(model->Tokens);
    if (model->IsP2Winner()) {
        builder->AddNegativeSentiment();
    }
    return builder->Build();
}

Task<> MatchResultsPresenter::ShowInterstitialAd() {
    // A player who was offered one advert is not made to watch another.
    if (model->PerformanceBonusAvailable) {
        // PerformanceBonusAvailable stays set whether the player watched or skipped, so both ways
        // home end here with nothing to wait for.
        return Task<>::CompletedTask();
    }

    view->PauseBackgroundMusic();
    return Use<AppRequestsShowInterstialAdForMatchResults>()->ExecuteAsync(model->IsP1Winner());
}

void MatchResultsPresenter::CharacterUnlockRequested(CharacterId characterId) {
    DisableTouchInput();
    Try([&] { TransitionTo(BuildModel<CharacterUnlocked::CharacterUnlockedModelBuilder>(characterId, model->Tokens)); });
}

void MatchResultsPresenter::LeagueUnlockRequested(UnlockedLeague unlockedLeague) {
    // The performance bonus can reach a league after a loss, which earned no tokens.
    const TokensModel tokens = model->Tokens.value_or(TokensModel{});

    // The tokens were copied out above because this builder is given a plain TokensModel, where
    // the character unlock passes the optional itself.
    DisableTouchInput();
    Try([&] { TransitionTo(BuildModel<LeagueUnlocked::LeagueUnlockedModelBuilder>(unlockedLeague, tokens), LeagueWipeColor); });
}

void MatchResultsPresenter::PowerPackOpenRequested(const PowerPackLevelUpRewardModel& rewardModel) {
    using namespace PowerPackOpening;

    DisableTouchInput();
    Try([&] { TransitionToModelFrom<PowerPackOpeningModelBuilder>(rewardModel, PowerPackOpeningReturnTarget::Home); });
}

// Records the refusal with both scores before leaving, then takes the same way out as the next
// button.
void MatchResultsPresenter::PerformanceBonus_SkipRequested() {
    DisableTouchInput();
    Use<UserRejectsWatchingRewardAdForPerformanceBonus>()->Execute(model->Player1.PointsScored, model->Player2.PointsScored);
    NextRequested();
}

// Touch input stays off through the whole advert and comes back when the view has finished showing
// the reward.
void MatchResultsPresenter::PerformanceBonus_WatchRequested() {
    DisableTouchInput();
    TryAsync(Bind(this, &MatchResultsPresenter::WatchPerformanceBonusAd));
}

Task<> MatchResultsPresenter::WatchPerformanceBonusAd(Ref<IScope> scope) {
    // The prompt is hidden when the advert reports that it is showing, not at the tap, so it stays
    // in sight while the advert loads.
    MessageBus()->SubscribeTo<ShowingRewardedAd>(scope, [resultsView = view] { resultsView->HidePerforanceBonusPrompt(); });

    const RewardAdFlow flow{.Bus = MessageBus(),
                            .Icon = MessageBox::Icon::Stopwatch,
                            .OnAbandoned = {this, &MatchResultsPresenter::NextRequested},
                            .Purpose = "performance bonus",
                            .View = view};
    const auto summary = co_await WatchRewardAd<UserWatchedRewardAdForPerformanceBonusSummary>(scope, flow, [this] {
        return Use<UserRequestsToWatchRewardAdForPerformanceBonus>()->Execute(
            model->Player1.CharacterId, model->Player1.PointsScored, model->Player2.PointsScored, AdLoadTimeout);
    });
    // Without a summary there is no reward to show. The flow was given NextRequested for an
    // abandoned advert, so leaving the screen is not repeated here.
    if (!summary) {
        co_return;
    }

    // The view's promise is not awaited. It resolves after the footer has come in, and touch input
    // is enabled just then, so no tap can interrupt the reward.
    view->RewardPerformanceBonus(MatchResultsRewardsModelBuilder::Build(*summary), summary->ChallengeSummary)
        .Then(Bind(this, &MatchResultsPresenter::EnableTouchInput));
}

} // namespace Quandrel::Games::Vtx::Screens::MatchResults
