#pragma once

#include "Game/Controllers/IPlayerMatchView.h"
#include "Game/Controllers/ReturnShotGuidance.h"
#include "Game/Shots/Shot.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/Ref.h"

namespace Quandrel::Games::Vtx::Game {

/// What the shot buttons talk to.
class IHumanPlayerMatchPresenter : public virtual Object {
public:
    /// `ballPos` is where the ball is shown at the moment of the tap.
    virtual void RequestHitBall(ShotMode shotMode, QdVector3 ballPos) = 0;
};

/// The coach's hints to a new player.
class IHumanReminderView : public virtual Object {
public:
    virtual void Reminder_ChopServeAvailable() {}
    virtual void Reminder_DontAttackBackspin() {}
    virtual void Reminder_DontBackspinAttack() {}
    virtual void Reminder_DontBackspinSmash() {}
    virtual void Reminder_DontBackspinSmashable() {}
    virtual void Reminder_GuidanceRemoval() {}
    virtual void Reminder_Hide() = 0;
};

/// The human player's half of the match screen: the shot buttons, the meters and the serve display.
class IHumanPlayerMatchView : public IPlayerMatchView, public IHumanReminderView {
public:
    /// The presenter holds the view, so the view keeps it in a `Held` or `Weak` field.
    virtual void Initialise(Ref<IHumanPlayerMatchPresenter> presenter) = 0;

    // Taps are to be passed on only between these two.
    virtual void EnableHitting() = 0;
    virtual void DisableHitting() = 0;

    virtual void SetBoostAvailable(bool available) = 0;
    virtual void BoostEarned() = 0;
    virtual void UpdateHeartBeatAudio(Health health) = 0;

    virtual Task<> PrepareToServe() = 0;
    virtual Task<> StartPoint_AsServer(bool boostAvailable) = 0;
    virtual void ServeWhenReady() = 0;
    virtual void ServeWhenReady_TutorialStage1() = 0;
    virtual void ServeWhenReady_TutorialStage2() = 0;
    virtual void ServeWhenReady_TutorialStage5() = 0;
    virtual void UpdateServeTimer(float progress) = 0;
    virtual void UpdateServeTiming(const ServeShotTiming& timing, float posYNorm) = 0;
    virtual void ServeComplete() = 0;
    virtual void FailedToServeInTime() = 0;

    virtual void StartPoint_AsReceiver(bool boostAvailable) = 0;
    virtual void OpponentHitTheBall(const ReturnShotGuidance& guidance) = 0;
    virtual void BallHit(ShotType shotType, bool isBoosted, Mishit mishit) = 0;
    virtual void PointComplete() = 0;
};

} // namespace Quandrel::Games::Vtx::Game
