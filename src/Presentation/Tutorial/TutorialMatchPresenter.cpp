/*
 * Connects the tutorial's view with the controller that plays the match, and decides where the
 * player goes afterwards. The controller is made once the view is built, started when the view
 * opens, and calls back when the script has reached its end. Sign-in is a side path, which blocks
 * touches for as long as it lasts.
 */
#include "Presentation/Tutorial/TutorialMatchPresenter.h"

#include "Application/UseCases/Onboarding.h"
#include "Presentation/Game/MatchView.h"
#include "Presentation/Screens/Home/HomeModel.h"
#include "Presentation/Screens/Matchmaking/MatchmakingModel.h"
#include "Presentation/Screens/TutorialSignIn/TutorialSignInModel.h"
#include "Presentation/Tutorial/RestoreAccount/TutorialRestoreAccountScreen.h"
#include "Presentation/Tutorial/TutorialMatchView.h"

namespace Quandrel::Games::Vtx {

void TutorialMatchPresenter::OnViewBuilt() {
    const Ref<MatchView>& matchView = view->Match();
    // The same view is passed both as the controller's first argument and as the TutorialView of
    // its arguments.
    controller =
        TutorialMatchController::Create(view, {.Setup = model->Match,
                                               .Views = matchView->InitaliseForPlayers(TutorialMatchController::ServingConfig),
                                               .TutorialView = view,
                                               .Analytics = Resolve<IAnalytics>(),
                                               .OnMatchCompleted = {this, &TutorialMatchPresenter::OnMatchCompleted}});
    matchView->Animate(controller);
}

void TutorialMatchPresenter::StartMatch() {
    // Needs the controller from OnViewBuilt. Not awaited, as the match runs on long after the view
    // has opened.
    controller->Start().SurfaceErrors();
}

void TutorialMatchPresenter::OnMatchCompleted() {
    Try({this, &TutorialMatchPresenter::Leave});
}

void TutorialMatchPresenter::Leave() {
    // A player who is to return to the home screen leaves here, before the use case below, so the
    // tutorial isn't recorded as completed on this path.
    if (model->ReturnTarget == TutorialReturnTarget::Home) {
        TransitionToModelFrom<Screens::Home::HomeModelBuilder>();
        return;
    }

    Use<UserCompletesTutorial>()->Execute();
    TransitionTo<Screens::Matchmaking::MatchmakingModel>(Bind(this, &TutorialMatchPresenter::OnboardingMatchmakingModel));
}

Screens::Matchmaking::MatchmakingModel TutorialMatchPresenter::OnboardingMatchmakingModel() const {
    return Construct<Screens::Matchmaking::MatchmakingModelBuilder>()->BuildForOnboarding();
}

void TutorialMatchPresenter::SignInRequested() {
    // Comes first, so that a second tap can't open sign-in twice. Closing the popup or completing
    // the sign-in turns touches on again; an error in the direct sign-in restarts the app instead.
    DisableTouchInput();

    const Action resume{this, &TutorialMatchPresenter::EnableTouchInput};
    const auto signInModel = BuildModel<Screens::TutorialSignIn::TutorialSignInModelBuilder>();
    if (signInModel.IsApplePlatform) {
        TryOpenPopup(signInModel, {.OnClose = resume});
        return;
    }

    // With one provider there is nothing to choose.
    TryAsync([this, resume] {
        return Screens::RestoreAccount::SignIn(
            ScreenManager(), AuthProvider::Google,
            {.OnComplete = resume, .OnError = {this, &TutorialMatchPresenter::RestartAppOnError}});
    });
}

} // namespace Quandrel::Games::Vtx
