/*
 * Connects the shared player logic to the human's view and to the coach's reminders. Match events
 * come in as overrides, which run the base step where there is one and then update the view. The
 * rest of the work is opening and closing the period in which taps count, and separate entry
 * points for the tutorial, which start points with boost off.
 */
#include "Game/Controllers/Human/HumanPlayerController.h"

#include <utility>

namespace Quandrel::Games::Vtx::Game {

HumanPlayerController::HumanPlayerController(PlayerControllerArgs args, const Ref<IHumanPlayerMatchView>& view,
                                             std::unique_ptr<IP1ReminderController> reminderController)
    : PlayerController(std::move(args), view), view(view), reminderController(std::move(reminderController)) {
    // The view gets this object as its presenter, so taps can come back through RequestHitBall.
    view->Initialise(this);
    BoostEarned().Add(this, {view, &IHumanPlayerMatchView::BoostEarned});
}

void HumanPlayerController::Update(float dt) {
    PlayerController::Update(dt);
    view->UpdateHeartBeatAudio(Health());
}

void HumanPlayerController::PrepareToReceiveServe(bool) {
    SetServing(false);
    view->StartPoint_AsReceiver(IsBoostAvailable());
}

Task<> HumanPlayerController::PrepareToServeAsync(bool) {
    SetServing(true);
    reminderController->PrepareToServe();

    // The view's preparation is started first and the point second; the returned task completes
    // when both have.
    const Task<> prepared = view->PrepareToServe();
    return Task<>::WhenAll(prepared, view->StartPoint_AsServer(IsBoostAvailable()));
}

void HumanPlayerController::ServeSimulationStarting(const ServeTossSimulation& simulation) {
    PlayerController::ServeSimulationStarting(simulation);
    // Taps stay off during the rise of the toss; ServeSimulationApexed turns them on.
    view->DisableHitting();
}

void HumanPlayerController::ServeSimulationStepped(const ServeTossSimulationStep& step, float posYNorm) {
    PlayerController::ServeSimulationStepped(step, posYNorm);
    view->UpdateServeTiming(ServeTiming(), posYNorm);
}

void HumanPlayerController::ServeSimulationCompleted() {
    PlayerController::ServeSimulationCompleted();
    // Clears the timing display at the end of the toss, then closes the tap period that began at
    // the apex.
    view->UpdateServeTiming(ServeShotTiming::None, 1);
    view->DisableHitting();
}

void HumanPlayerController::PointComplete() {
    PlayerController::PointComplete();
    view->PointComplete();
}

void HumanPlayerController::OnIncomingShot(const Shot& incoming, const ReturnShotGuidance& guidance) {
    view->OpponentHitTheBall(guidance);
    // A serve from the opponent ends the time for reading a hint; later shots of the rally leave
    // the hint alone.
    if (incoming.Type.IsServe()) {
        view->Reminder_Hide();
    }
}

void HumanPlayerController::OnServed(const ServeShot& serve) {
    reminderController->HitTheBall(serve);
    view->DisableHitting();
    view->Reminder_Hide();
    view->ServeComplete();
    view->BallHit(serve.Type, serve.IsBoosted, serve.Mishit);
}

void HumanPlayerController::OnReturned(const ReturnShot& shot) {
    reminderController->HitTheBall(shot);
    view->DisableHitting();
    view->BallHit(shot.Type, shot.IsBoosted, shot.Mishit);
}

Task<> HumanPlayerController::PrepareToServe_TutorialAsync() {
    SetServing(true);
    return view->PrepareToServe();
}

void HumanPlayerController::ReceiveWhenReady_TutorialStage3and4() {
    // Shares the stage 5 start, but allows taps at once, where stage 5 leaves that to
    // OnBallInReach.
    ReceiveWhenReady_TutorialStage5();
    view->EnableHitting();
}

void HumanPlayerController::ReceiveWhenReady_TutorialStage5() {
    view->StartPoint_AsReceiver(false);
    view->OpponentHitTheBall(IncomingGuidance());
}

Task<> HumanPlayerController::ServeInTutorial(void (IHumanPlayerMatchView::*showPrompt)()) {
    // The task is kept, not awaited, so the prompt appears without waiting for the start of the
    // point to finish.
    Task<> started = view->StartPoint_AsServer(false);
    (*view.*showPrompt)();
    return started;
}

} // namespace Quandrel::Games::Vtx::Game
