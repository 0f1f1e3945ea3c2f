/*
 * Turns a match's events into what player 1 sees, hears and feels, and passes touches on the shot
 * buttons to the presenter along with the ball's position. For a serve, PrepareToServe slides the
 * meter in, ServeWhenReady starts the timer, and ServeComplete or FailedToServeInTime takes both
 * away. The buttons come in with a point and go out with PointComplete, and in between they are
 * switched between available and unavailable. Once boost mode is on, guidance and changes to the
 * boost button are ignored.
 */
#include "Presentation/Game/HumanPlayerMatchView.h"

#include "Presentation/Atlases/Match.h"
#include "Presentation/Controls/Messages/ReminderPanel.h"
#include "Presentation/Game/Hud/ServeTimer.h"
#include "Presentation/Game/Hud/ServeTimingMeter.h"
#include "Presentation/Game/Hud/ShotButton.h"
#include "Presentation/Gui.h"
#include "Quandrel.Games.Core.Engine/Geometry/Conversions.h"

namespace Quandrel::Games::Vtx {

namespace {

using Game::ShotMode;

constexpr float ServeMeterX = 12;
constexpr float ButtonStagger = 0.15f;

} // namespace

Ref<HumanPlayerMatchView> HumanPlayerMatchView::Create(const CreateArgs& args) {
    // The parts are built after construction because they take the view as their parent. The
    // serving layer comes first, so the buttons and the meter are later siblings and lie above it.
    const auto view = View::Create<HumanPlayerMatchView>({.Control = args.Control, .Interactive = true, .Visible = true}, args);
    view->BuildServingLayer(args.ShowServingModal);
    view->BuildButtons();
    view->BuildServeMeter(args.Serving);
    return view;
}

HumanPlayerMatchView::HumanPlayerMatchView(const CreateArgs& args)
    : PlayerMatchView(args.Displays),
      matchAudio(args.Audio),
      guidanceEnabled(args.GuidanceEnabled),
      coachReminder(Make<ReminderPanel>()) {}

void HumanPlayerMatchView::BuildServingLayer(bool showServingModal) {
    if (showServingModal) {
        servingModalLayer = SimpleModalLayer::Create({.Parent = this, .Enabled = false, .Name = "servingModalLayer"});
    } else {
        // The null layer lets the serve methods call it without asking whether the modal was
        // wanted.
        servingModalLayer = Make<NullSimpleModalLayer>();
    }
}

void HumanPlayerMatchView::BuildButtons() {
    btnAttack = ShotButton::Create(ShotButton::ConfigureForAttack({.Parent = this, .Layout = BottomCenter().Offset(29, 25)}));
    btnBoost = ShotButton::Create(
        ShotButton::ConfigureForBoost({.Parent = this, .Layout = BottomCenter().Pivot_BottomLeft().Offset(37, 145)}));
    btnBackspin = ShotButton::Create(
        ShotButton::ConfigureForBackspin({.Parent = this, .Layout = BottomCenter().Pivot_BottomRight().Offset(21, 150)}));

    for (const ShotMode mode : {ShotMode::Attack, ShotMode::Boost, ShotMode::Backspin}) {
        // Hooked to the start of the touch, not its end, so the ball's position is read at the
        // moment the finger lands.
        ButtonFor(mode)->TouchStarted().Add(this, [this, mode] { RequestHitBall(mode); });
        ButtonFor(mode)->Disable();
    }
}

void HumanPlayerMatchView::BuildServeMeter(const Game::RatedServingConfig& serving) {
    sfxServeMeterAnimateIn = AddAudioEmitter(AudioClipLibrary().Match_ServeMeter_InOut());
    serveTimingMeter = ServeTimingMeter::Create({.Control = {.Parent = this,
                                                             .Enabled = false,
                                                             .Layout = BottomLeft().Offset(ServeMeterX, 347).Size(32, 228),
                                                             .Name = "P1ServeTimingMeter"},
                                                 .Texture = TextureLibrary().Match(),
                                                 .Timings = serving.Timings});

    if (serving.Time) {
        // A child of the meter, so it slides, shows and hides with it. Its y of 232 leaves a gap
        // of 4 above the meter's height of 228.
        serveTimer = ServeTimer::Create(
            {.Control = {.Parent = serveTimingMeter, .Layout = BottomLeft().Offset(0, 232).Size(32, 32), .Name = "ServeTimer"},
             .ServeTime = *serving.Time,
             .Texture = TextureLibrary().Match()});
    } else {
        serveTimer = Make<NullServeTimer>();
    }
}

const Ref<ShotButton>& HumanPlayerMatchView::ButtonFor(ShotMode mode) const {
    switch (mode) {
    case ShotMode::Backspin: return btnBackspin;
    case ShotMode::Boost: return btnBoost;
    // Every other mode falls back to the attack button, so a caller that may hold a mode without a
    // button must check it first, as OpponentHitTheBall does.
    default: return btnAttack;
    }
}

void HumanPlayerMatchView::RequestHitBall(ShotMode mode) {
    // Needs Initialise to have been called and the presenter to be still alive whenever a button
    // can be touched.
    presenter.Lock()->RequestHitBall(mode, ToQdVector3(displays.Ball->WorldPos()));
}

Task<> HumanPlayerMatchView::StartPoint_AsServer(bool boostAvailable) {
    matchAudio->StartPoint(boostAvailable);
    // The buttons come in unavailable; it takes EnableHitting to make them usable.
    DisableHitting();

    btnAttack->AnimateIn();
    const IPromise<> backspinIsIn = btnBackspin->AnimateIn(ButtonStagger);
    // Returns the promise of the last button to start: boost, with a stagger of 0.3, or else
    // backspin with 0.15. Awaiting the attack button's would let the caller go on too early.
    if (boostAvailable) {
        return btnBoost->AnimateIn(2 * ButtonStagger).ToTask();
    }
    btnBoost->Disable();
    return backspinIsIn.ToTask();
}

void HumanPlayerMatchView::EnableHitting() {
    // Readies the haptics as the buttons become usable, ahead of the Fire in BallHit.
    HapticGenerator().Prepare();
    for (ShotButton* button : Buttons()) {
        button->Available();
    }
}

void HumanPlayerMatchView::DisableHitting() {
    for (ShotButton* button : Buttons()) {
        button->Unavailable();
    }
}

void HumanPlayerMatchView::OpponentHitTheBall(const Game::ReturnShotGuidance& guidance) {
    if (inBoostMode || !guidanceEnabled) {
        return;
    }

    if (guidance.IsBoostPossible) {
        btnBoost->MonochromeRevert();
    } else {
        btnBoost->Monochrome();
    }

    const bool advises = guidance.Mode == ShotMode::Attack || guidance.Mode == ShotMode::Backspin;
    // Null when neither attack nor backspin is advised. Without the check ButtonFor would answer
    // with the attack button, and that would glow for no reason.
    const Ref<ShotButton> advised = advises ? ButtonFor(guidance.Mode) : nullptr;
    // A glow moves only when the advice changes: from attack to backspin the attack button goes
    // dark first, while attack after attack leaves it lit. When nothing is advised curGlowButton
    // keeps the old button, so GlowOff may reach it more than once.
    if (curGlowButton && curGlowButton != advised) {
        curGlowButton->GlowOff();
    }
    if (advised) {
        advised->GlowOn();
        curGlowButton = advised;
    }
}

void HumanPlayerMatchView::BallHit(Game::ShotType shotType, bool isBoosted, Game::Mishit mishit) {
    // A smash or a boosted shot fires at full strength, any other hit at 0.3.
    HapticGenerator().Fire(shotType.IsSmash() || isBoosted ? 1 : 0.3f);

    // After the wrong button the glow stays, to show which would have been right.
    if (curGlowButton && !inBoostMode && !mishit.IsWrongMode()) {
        curGlowButton->GlowOff();
    }
}

void HumanPlayerMatchView::PointComplete() {
    HideButtons_Tutorial();
    matchAudio->PointComplete();
}

void HumanPlayerMatchView::HideButtons_Tutorial() {
    for (ShotButton* button : Buttons()) {
        button->Unavailable();
        button->AnimateOut();
    }
}

void HumanPlayerMatchView::SetBoostAvailable(bool available) {
    if (inBoostMode) {
        return;
    }

    if (available) {
        btnBoost->AnimateIn();
    } else {
        btnBoost->AnimateOut();
    }
}

void HumanPlayerMatchView::UseBoost() {
    PlayerMatchView::UseBoost();
    if (!inBoostMode) {
        // The button stays for a moment after it is used. The callback holds its own reference to
        // the button, not to the view, and in boost mode the button never leaves.
        btnBoost->Wait(0.2f).Then([button = btnBoost] { button->AnimateOut(); });
    }
}

void HumanPlayerMatchView::EnterBoostMode() {
    PlayerMatchView::EnterBoostMode();
    // OpponentHitTheBall and BallHit leave the glow alone in boost mode, so this stays the current
    // glow button.
    curGlowButton = btnBoost;
    btnBoost->EnterBoostMode();
}

Task<> HumanPlayerMatchView::PrepareToServe() {
    servingModalLayer->AnimateIn(0.2f, 0.5f);
    serveTimer->Resett();

    serveTimingMeter->Enable();
    // Wipes what the last serve left on the meter before it comes into view.
    serveTimingMeter->UpdateTiming(Game::ServeShotTiming::None, 0);
    // The start position must be set before the move: with a width of 32 the meter begins at x =
    // -32, just off the screen, and slides 44 to its place at 12. The returned task ends when it
    // gets there.
    serveTimingMeter->SetAnchoredPosX(-serveTimingMeter->Width());
    sfxServeMeterAnimateIn->Play();
    return serveTimingMeter->MoveTo(0.3f, {.x = ServeMeterX}, {.Easing = Ease::OutBack}).ToTask();
}

void HumanPlayerMatchView::ServeWhenReady() {
    DisableHitting();
    // The timer was reset in PrepareToServe but runs only from here, so the slide-in takes nothing
    // from the time to serve.
    serveTimer->Startt();
}

void HumanPlayerMatchView::TeachServe(const Ref<ShotButton>& wanted, const Ref<ShotButton>& other) {
    // The order matters: this puts the layer at the bottom, and only then does `other` go beneath
    // it, giving other, layer, wanted. It also lifts a button hidden by an earlier stage: after
    // stage 1 backspin is below the layer, and stage 2 brings it back above before attack goes
    // under.
    ServeWhenReady_TutorialStage5();
    other->SetAsFirstSibling();
    wanted->GlowOn(true);
}

void HumanPlayerMatchView::ServeWhenReady_TutorialStage5() {
    servingModalLayer->SetSiblingIndex(0);
    // No boost is offered, and unlike in ServeWhenReady the serve timer is not started, so a
    // learner is not hurried. The task is dropped, as nothing here waits for the buttons.
    StartPoint_AsServer(false);
}

void HumanPlayerMatchView::UpdateServeTimer(float progress) {
    serveTimer->SetProgress(progress);
}

void HumanPlayerMatchView::UpdateServeTiming(const Game::ServeShotTiming& timing, float posYNorm) {
    serveTimingMeter->UpdateTiming(timing, posYNorm);
}

void HumanPlayerMatchView::ServeComplete() {
    servingModalLayer->AnimateOut(0.2f);
    serveTimer->Stop();
    // Not awaited: the caller goes on while the meter is still on its way out.
    WithdrawServeMeter();
}

IPromise<> HumanPlayerMatchView::WithdrawServeMeter() {
    // The meter stays for 0.75 s so that the player can read the timing of the serve, then takes
    // 0.3 s to leave. Disabling it and resetting the timer wait for that, or both would be seen to
    // jump.
    co_await serveTimingMeter->MoveTo(0.3f, {.x = -serveTimingMeter->Width()}, {.Delay = 0.75f, .Easing = Ease::InQuad});
    serveTimingMeter->Disable();
    serveTimer->Resett();
}

void HumanPlayerMatchView::FailedToServeInTime() {
    // No ball was struck, so there is no timing to leave on show while the meter withdraws.
    serveTimingMeter->HidePointer();
    serveTimingMeter->Clear();
    ServeComplete();
}

void HumanPlayerMatchView::Remind(std::string_view textId) {
    // The text's id is also the key given to the panel, and all reminders share that one panel and
    // its title.
    coachReminder
        ->Show(std::string(textId), {.Control = {.Parent = this,
                                                 .Layout = TopRight().Offset(-10, SafeAreaMarginTopScaled() - 157).Width(200),
                                                 .Name = "coachReminder"},
                                     .MaxHeight = 120,
                                     .MinHeight = 50,
                                     .Sprites = &Atlases::Match::Instance,
                                     .Text = Texts().Get(textId),
                                     .Texture = TextureLibrary().Match(),
                                     .Title = Texts().Get("onboarding.tutorial.remember")})
        ->AnimateIn(0.2f);
}

void HumanPlayerMatchView::Reminder_Hide() {
    // The panel is handed the animation to leave with, so that it can run it on whatever it is
    // showing.
    coachReminder->Hide([](InfoPanel& panel) { return panel.AnimateOut(0.2f); });
}

} // namespace Quandrel::Games::Vtx
