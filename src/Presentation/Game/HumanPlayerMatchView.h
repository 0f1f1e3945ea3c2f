/*
 * Declares the view through which the human player's presenter drives the match screen. The
 * presenter calls the overrides, and touches travel back to it through a weak reference, so
 * neither end keeps the view's presenter alive by accident. Create must be used to get a working
 * view, followed by Initialise before any button can be touched. The short overrides forward
 * straight to the audio, the ball or a shared helper, and the rest live in the source file.
 */
#pragma once

#include "Game/Config/ServingConfig.h"
#include "Game/Controllers/Human/IHumanPlayerMatchView.h"
#include "Presentation/Controls/Panels/ModalLayer.h"
#include "Presentation/Game/MatchAudio.h"
#include "Presentation/Game/PlayerMatchView.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/View.h"

#include <array>
#include <string_view>

namespace Quandrel::Games::Vtx {

// Declared only by name, as the members hold them through Ref; code that uses them must include
// their headers.
class ReminderPanel;
class IServeTimer;
class ServeTimingMeter;
class ShotButton;

/// Player 1's controls: the three shot buttons, the serve's meter and timer, and the coach's reminders.
class HumanPlayerMatchView final : public View, public PlayerMatchView<Game::IHumanPlayerMatchView>, private Catalogues {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<MatchAudio> Audio;
        PlayerDisplays Displays;
        bool GuidanceEnabled = false;
        Game::RatedServingConfig Serving;
        bool ShowServingModal = false; ///< Dims the arena while a beginner serves.
    };

    static Ref<HumanPlayerMatchView> Create(const CreateArgs& args);

    // Public for View::Create to call. On its own it leaves the buttons, the meter, the timer and
    // the serving layer null.
    explicit HumanPlayerMatchView(const CreateArgs& args);

    // Must come before the first touch, since RequestHitBall uses the presenter without a check.
    void Initialise(Ref<Game::IHumanPlayerMatchPresenter> controller) override { presenter = controller; }

    // Receiving looks just like serving here: the same buttons come in, in the same order. The
    // task is dropped, so a receiver's caller cannot wait for them.
    void StartPoint_AsReceiver(bool boostAvailable) override { StartPoint_AsServer(boostAvailable); }
    Task<> StartPoint_AsServer(bool boostAvailable) override;
    void EnableHitting() override;
    void DisableHitting() override;
    void PerfectWindowEntered() override { displays.Ball->PerfectWindowEnteredHuman(); }
    void OpponentHitTheBall(const Game::ReturnShotGuidance& guidance) override;
    void BallHit(Game::ShotType shotType, bool isBoosted, Game::Mishit mishit) override;
    void PointComplete() override;
    // Takes the buttons away without ending the point's audio, which PointComplete does as well.
    void HideButtons_Tutorial();

    void SetBoostAvailable(bool available) override;
    void BoostEarned() override { matchAudio->BoostEarned(); }
    void UseBoost() override;
    void EnterBoostMode() override;
    void UpdateHeartBeatAudio(Game::Health health) override { matchAudio->P1HealthStatusUpdated(health); }

    Task<> PrepareToServe() override;
    void ServeWhenReady() override;
    // Stage 1 teaches the serve with the attack button, stage 2 the one with backspin, each with
    // the other button under the serving layer. Stage 5 leaves both above it.
    void ServeWhenReady_TutorialStage1() override { TeachServe(btnAttack, btnBackspin); }
    void ServeWhenReady_TutorialStage2() override { TeachServe(btnBackspin, btnAttack); }
    void ServeWhenReady_TutorialStage5() override;
    void UpdateServeTimer(float progress) override;
    void UpdateServeTiming(const Game::ServeShotTiming& timing, float posYNorm) override;
    void ServeComplete() override;
    void FailedToServeInTime() override;

    // Each reminder differs only in its text id; Remind builds the panel the same way for all of
    // them.
    void Reminder_ChopServeAvailable() override { Remind("match.reminders.chopServeAvailable"); }
    void Reminder_DontAttackBackspin() override { Remind("match.reminders.wrongMode.attackedBackspin"); }
    void Reminder_DontBackspinAttack() override { Remind("match.reminders.wrongMode.backspinnedAttack"); }
    void Reminder_DontBackspinSmash() override { Remind("match.reminders.wrongMode.backspinnedSmash"); }
    void Reminder_DontBackspinSmashable() override { Remind("match.reminders.wrongMode.backspinnedSmashable"); }
    void Reminder_GuidanceRemoval() override { Remind("match.reminders.guidanceRemoval"); }
    void Reminder_Hide() override;

private:
    void BuildServingLayer(bool showServingModal);
    void BuildButtons();
    void BuildServeMeter(const Game::RatedServingConfig& serving);

    const Ref<ShotButton>& ButtonFor(Game::ShotMode mode) const;
    // Raw pointers for short loops only: the Refs below keep the buttons alive. They are null
    // until BuildButtons has run.
    std::array<ShotButton*, 3> Buttons() const { return {btnAttack.Get(), btnBackspin.Get(), btnBoost.Get()}; }
    void RequestHitBall(Game::ShotMode mode);
    IPromise<> WithdrawServeMeter();
    /// Only `wanted` stands out from the serving layer, and takes touches.
    void TeachServe(const Ref<ShotButton>& wanted, const Ref<ShotButton>& other);
    void Remind(std::string_view textId);

    // Weak, so that the view and its presenter do not keep each other alive.
    Weak<Game::IHumanPlayerMatchPresenter> presenter;
    Ref<MatchAudio> matchAudio;
    bool guidanceEnabled;

    Ref<ShotButton> btnAttack;
    Ref<ShotButton> btnBoost;
    Ref<ShotButton> btnBackspin;
    // The button last made to glow by guidance or boost mode, null before the first. It does not
    // prove that the glow is still on.
    Ref<ShotButton> curGlowButton;
    // Never null after Create: a null object stands in when no modal was asked for. The serve
    // timer follows the same rule.
    Ref<ISimpleModalLayer> servingModalLayer;
    Ref<ServeTimingMeter> serveTimingMeter;
    Ref<IServeTimer> serveTimer;
    Ref<QdAudioEmitter2D> sfxServeMeterAnimateIn;
    const Ref<ReminderPanel> coachReminder;
};

} // namespace Quandrel::Games::Vtx
