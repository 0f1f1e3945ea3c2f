/*
 * Drives the search on calls from the view: the request fills summary, ReadyToShowUser turns it
 * into the opponent's card, and PlayRequested builds the match from it. These steps run through
 * TryStep, so a failure is logged and handed to the view's UnableToGetMatch.
 */
#include "Presentation/Screens/Matchmaking/MatchmakingPresenter.h"

#include "Application/UseCases/MatchRequest.h"
#include "Presentation/Game/MatchModel.h"
#include "Presentation/Screens/Home/HomeModel.h"
#include "Presentation/Screens/Matchmaking/MatchmakingView.h"
#include "Presentation/Style/VtxColors.h"
#include "Quandrel.Core/Logging/QdLog.h"

namespace Quandrel::Games::Vtx::Screens::Matchmaking {

void MatchmakingPresenter::MatchRequestedAsync() {
    TryStep([this] {
        summary = Use<UserRequestsMatch>()->Execute();
        view->ShapeOpponentAhead(MatchmakingModelBuilder::BuildPlayer2WithoutBanter(summary->P2));
        if (summary->AllowArenaSwitch) {
            view->ShowArenaSwitchButton(summary->ArenaId);
        }
    });
}

void MatchmakingPresenter::ReadyToShowUser() {
    // If the request left no summary, value() throws, and TryStep turns that into
    // UnableToGetMatch.
    TryStep([this] { view->MatchMade(MatchmakingModelBuilder::BuildPlayer2(summary.value().P2, model->Player1.Banter)); });
}

void MatchmakingPresenter::PlayRequested() {
    if (!summary) {
        QdLog::Warning("PlayRequested without first setting summary.");
        view->UnableToGetMatch();
        return;
    }

    TryStep([this] {
        const auto builder = Construct<MatchModelBuilder>();
        // The choice is only a flag until now, so the arena can be switched back and forth without
        // touching the summary.
        if (useCoachsArena) {
            builder->UseCoachsArena();
        }

        const MatchModel match = builder->Build(*summary);
        TransitionTo(match, VtxColors::Arena_Wipe(match.ArenaId));
    });
}

void MatchmakingPresenter::SwitchArenaRequested() {
    useCoachsArena = !useCoachsArena;
    if (useCoachsArena) {
        view->SetArenaImage_Coach();
    } else {
        view->SetArenaImage_Character();
    }
}

void MatchmakingPresenter::BackRequested() {
    // Stopping first keeps the pending search from going on while the screen changes.
    view->StopMatchmaking();
    GoHome();
}

void MatchmakingPresenter::ErrorAcknowleged() {
    GoHome();
}

void MatchmakingPresenter::GoHome() {
    DisableTouchInput();
    // Plain Try, not TryStep: a failure on the way home is not reported as a failed search.
    Try([this] { TransitionToModelFrom<Home::HomeModelBuilder>(); });
}

void MatchmakingPresenter::TryStep(const Action& step) {
    Try(step, {.OnError = [this](std::exception_ptr error) {
            QdLog::Error("Unable to get match.", error);
            view->UnableToGetMatch();
        }});
}

} // namespace Quandrel::Games::Vtx::Screens::Matchmaking
