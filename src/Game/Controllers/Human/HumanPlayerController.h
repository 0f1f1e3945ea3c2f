/*
 * Declares the human player's controller, which sits between the base player logic and the view
 * with the buttons. Taps enter through RequestHitBall and go to the base, which answers through
 * the private On... hooks. On a serve, taps are enabled at the apex of the toss and disabled by
 * the served ball or the end of the toss. On a return, they are enabled when the ball is in reach
 * and disabled once it is hit.
 */
#pragma once

#include "Game/Controllers/Human/IHumanPlayerMatchView.h"
#include "Game/Controllers/Human/P1ReminderController.h"
#include "Game/Controllers/PlayerController.h"

#include <memory>

namespace Quandrel::Games::Vtx::Game {

/// The player who hits by tapping the shot buttons.
class HumanPlayerController final : public PlayerController, public IHumanPlayerMatchPresenter {
public:
    HumanPlayerController(PlayerControllerArgs args, const Ref<IHumanPlayerMatchView>& view,
                          std::unique_ptr<IP1ReminderController> reminderController);

    // Satisfies the presenter interface by handing the tap to the base class's method of the same
    // name.
    void RequestHitBall(ShotMode shotMode, QdVector3 ballPos) override { PlayerController::RequestHitBall(shotMode, ballPos); }

    void Update(float dt) override;
    void PrepareToReceiveServe(bool isNewServer) override;
    Task<> PrepareToServeAsync(bool isNewServer) override;
    void ServeWhenReady() override { view->ServeWhenReady(); }
    void UpdateServeTimer(float progress) override { view->UpdateServeTimer(progress); }
    void ServeSimulationStarting(const ServeTossSimulation& simulation) override;
    void ServeSimulationStepped(const ServeTossSimulationStep& step, float posYNorm) override;
    void ServeSimulationApexed() override { view->EnableHitting(); }
    void ServeSimulationCompleted() override;
    void FailedToServeInTime() override { view->FailedToServeInTime(); }
    void PointComplete() override;

    // The tutorial's stages call these in place of the usual preparation.

    void PrepareToReceiveServe_Tutorial() { SetServing(false); }
    Task<> PrepareToServe_TutorialAsync();
    void ReceiveWhenReady_TutorialStage3and4();
    void ReceiveWhenReady_TutorialStage5();
    // The tutorial serve stages differ only in the prompt, so each passes its view method as a
    // member pointer.
    Task<> ServeWhenReady_TutorialStage1_Async() {
        return ServeInTutorial(&IHumanPlayerMatchView::ServeWhenReady_TutorialStage1);
    }
    Task<> ServeWhenReady_TutorialStage2_Async() {
        return ServeInTutorial(&IHumanPlayerMatchView::ServeWhenReady_TutorialStage2);
    }
    Task<> ServeWhenReady_TutorialStage5_Async() {
        return ServeInTutorial(&IHumanPlayerMatchView::ServeWhenReady_TutorialStage5);
    }

private:
    void OnBoostAvailable(bool isAvailable) override { view->SetBoostAvailable(isAvailable); }
    void OnIncomingShot(const Shot& incoming, const ReturnShotGuidance& guidance) override;
    void OnBallInReach() override { view->EnableHitting(); }
    void OnServed(const ServeShot& serve) override;
    void OnReturned(const ReturnShot& shot) override;

    Task<> ServeInTutorial(void (IHumanPlayerMatchView::*showPrompt)());

    // The base constructor receives the same view; this reference keeps the wider human interface
    // at hand.
    Ref<IHumanPlayerMatchView> view;
    // Used without a null check, so a player with nothing left to learn needs a do-nothing object
    // here, not null.
    std::unique_ptr<IP1ReminderController> reminderController;
};

} // namespace Quandrel::Games::Vtx::Game
