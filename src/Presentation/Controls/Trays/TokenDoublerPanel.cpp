/*
 * Builds the tab that shows the player's doublers, the time left on a pass or the offer of more,
 * and plays the changes between them. Build makes the three displays disabled in one spot, and the
 * state machine then decides which to enable. Outside calls such as UseDoublers or TopupCountdown
 * go to the machine, which acts through the ITokenDoublerPanelView overrides. Both share one
 * model: the panel writes it and the machine reads it. A top-up has to open with TopupCount or
 * TopupCountdown, since the later steps count on the state these set.
 */
#include "Presentation/Controls/Trays/TokenDoublerPanel.h"

#include "Presentation/Atlases/Interfaces/ITokenDoublerPanelSprites.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Rewards/Flocker.h"
#include "Presentation/Controls/Timers/Countdowns.h"
#include "Presentation/Gui.h"
#include "Presentation/Texts/VtxTextFormatter.h"
#include "Quandrel.Core/Math/Numbers.h"

namespace Quandrel::Games::Vtx {
namespace {

// Resting and hidden x of the countdown within the panel. A slide covers the 83 units between
// them, and the hidden place is left of the panel's own left edge.
constexpr float CountdownShownX = 18;
constexpr float CountdownHiddenX = -65;
constexpr Engine::Vector2 PassUpdatePos{88, -44};

} // namespace

// The model is copied in before Build, because the labels take their first text and visibility
// from it and the state machine picks its first state by it.
Ref<TokenDoublerPanel> TokenDoublerPanel::Create(const CreateArgs& args, const TokenDoublerModel& model) {
    auto panel = Control::Create<TokenDoublerPanel>(args.Control);
    panel->model = model;
    panel->Build(args);
    return panel;
}

void TokenDoublerPanel::Build(const CreateArgs& args) {
    aclButtonTap = Retained(AudioClipLibrary().Common_ButtonTap(), this);
    aclWhoosh = Retained(AudioClipLibrary().Common_SpeechWhoosh(), this);
    SetSizeDelta({98, 58});

    // The left piece is 23 units wide and the right piece starts at x 23, so these two numbers
    // have to change together.
    Image::Create({.Control = {.Parent = this, .Layout = TopLeft(), .Name = "panelLeft"},
                   .Material = args.Material,
                   .Size = {{23, 58}},
                   .Sprite = args.Sprites->TokenDoublerPanel_Extender()});
    Image::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(23, 0), .Name = "panelRight"},
                   .Material = args.Material,
                   .Sprite = args.Sprites->TokenDoublerPanel_Right()});
    icon = Image::Create({.Control = {.Parent = this, .Layout = TopLeft().Pivot_MiddleCenter().Offset(18, -15), .Name = "icon"},
                          .Material = args.Material,
                          .Sprite = args.Sprites->TokenDoublerPanel_Icon()});
    BuildLabels();
    BuildTopupOptions(args);
    BuildCountdown(args);

    // With the pivot on the left edge, the tap scaling widens the tab from 98 to 102.9 units
    // towards the right and its left side stays put.
    UpdatePivot(Pivot::MiddleLeft);
    MakeInteractable();
    ScaleOnTap(this, {.Scale = 1.05f});

    // Has to come after the displays are built, because the constructor calls back at once to show
    // one of them. `model` is the panel's own member here, so the machine sees later changes to
    // it. The cast is made on this side because the base is private and Make could not convert the
    // reference itself.
    stateMachine = Make<TokenDoublerPanelStateMachine>(static_cast<ITokenDoublerPanelView&>(*this), model);
    countdown->Expired().Add(this, {stateMachine, &TokenDoublerPanelStateMachine::CountdownExpired});
}

void TokenDoublerPanel::BuildLabels() {
    Label::Create(
        {.Control = {.Parent = this, .Layout = TopLeft().Offset(36, -4).Size(56, 27), .Name = "tokenDoublers"},
         .Text = VtxTextFormatter::CustomHighlight(Texts().Get("screens.home.tokenDoublers"), {.Color = VtxColors::RadicalRed}),
         .QdStyle = VtxLabelStyles::HeadingXSItalic(),
         .Alignment = TextAlignment::MiddleLeft,
         .CharacterSpacing = -4,
         .Color = VtxColors::TextDiamond,
         .Face = {0.5f},
         .FontSizeMax = 10,
         .FontSizeMin = 8,
         .LineSpacing = -11,
         .Outline = {VtxColors::StrokeBlack, 3},
         .WordWrapping = true});

    countLabel = Label::Create(
        {.Control = {.Parent = this, .Enabled = false, .Layout = TopLeft().Offset(6, -29).Size(78, 30), .Name = "count"},
         .Text = Text(model.DoublerCount),
         .QdStyle = VtxLabelStyles::HeadingXXXLItalic(),
         .Alignment = TextAlignment::MiddleCenter,
         .CharacterSpacing = -1.7f,
         .Face = {1},
         .Outline = {VtxColors::StrokeBlack, 3}});
}

// Both variants of the offer hang under one container, so the machine can switch the offer as a
// whole. Their Enabled flags are opposites, which leaves one variant on at a time.
void TokenDoublerPanel::BuildTopupOptions(const CreateArgs& args) {
    topupOptions = ControlContainer::Create({.Parent = this, .Enabled = false, .Layout = TopLeft(), .Name = "topupControl"});

    hasAds = Label::Create({.Control = {.Parent = topupOptions,
                                        .Enabled = model.IsRewardAdAvailable,
                                        .Layout = TopLeft().Offset(7, -32).Size(76, 24),
                                        .Name = "free"},
                            .Text = Texts().Get("general.actions.getFree"),
                            .QdStyle = VtxLabelStyles::HeadingXL(),
                            .Alignment = TextAlignment::MiddleCenter,

                            .Face = {2},
                            .Outline = {VtxColors::StrokeBlack, 4},
                            .Underlay = {.Color = VtxColors::StrokeBlack_20, .Dilate = 0.45f, .OffsetY = -1, .Softness = 0.15f}});

    noAds = Image::Create({.Control = {.Parent = topupOptions,
                                       .Enabled = !model.IsRewardAdAvailable,
                                       .Layout = TopLeft().Pivot_MiddleCenter().Offset(45, -44),
                                       .Name = "plus"},
                           .Material = args.Material,
                           .Sprite = args.Sprites->TokenDoublerPanel_Plus()});
}

void TokenDoublerPanel::BuildCountdown(const CreateArgs& args) {
    // The countdown gets its time by calling back into the panel's model, so SetPassDuration need
    // not hand it a value.
    countdown = CountdownSmall::Create(
        {.Control = {.Parent = this, .Enabled = false, .Layout = TopLeft().Offset(CountdownShownX, -36.5f)},
         .IconOffset = {5, -7.3f},
         .IconPivot = {{0.485f, 0.483f}},
         .Material = args.Material,
         .Sprites = args.Sprites},
        [this] { return model.Duration(); });

    passUpdateLabel = Label::Create({.Control = {.Parent = this,
                                                 .Enabled = false,
                                                 .Layout = TopLeft().Pivot_MiddleLeft().Size(150, 50),
                                                 .Name = "passUpdateLabel"},
                                     .QdStyle = VtxLabelStyles::HeadingXLItalic(),
                                     .Alignment = TextAlignment::MiddleLeft,
                                     .CharacterSpacing = -4,
                                     .Face = {0.5f},
                                     .Outline = {VtxColors::StrokeBlack, 3}});
}

// Works while the offer is hidden too: both variants are children of topupOptions and appear with
// it.
void TokenDoublerPanel::AdAvailable() {
    hasAds->Enable();
    noAds->Disable();
}

Engine::Vector2 TokenDoublerPanel::GetTokenIconPosInSpaceOf(const Engine::Transform& target) const {
    return icon->GetPositionInSpaceOf(target);
}

Engine::Vector3 TokenDoublerPanel::GetCountdownIconWorldPos() const {
    return countdown->GetIconWorldPos();
}

IPromise<> TokenDoublerPanel::UseDoublers(float time, int newDoublerCount) {
    return stateMachine->UseDoublers(time, newDoublerCount);
}

void TokenDoublerPanel::RewardComplete() {
    stateMachine->RewardComplete();
}

// The model gets the new count before the machine is told, but the label keeps the old number so
// that Receive can count it up.
void TokenDoublerPanel::TopupCount(int newCount) {
    model.DoublerCount = newCount;
    stateMachine->TopupCount();
}

void TokenDoublerPanel::Pulse(float delay) {
    icon->ScaleTo(0.18f, 1.3f, {.Delay = delay, .Looper = BackAndForth()});
}

// Changes the label alone. The model's count is set by TopupCount and AnimateUsedDoublers, so a
// half-counted number does not reach the state machine.
void TokenDoublerPanel::UpdateValue(int newValue) {
    countLabel->SetText(Text(newValue));
}

IPromise<> TokenDoublerPanel::Receive(Ref<Flocker> flocker, FlockFlight flight, UpdatedField<int> count) {
    flight.TargetPos = GetTokenIconPosInSpaceOf(flocker->Transform());
    // The capture takes the caller's handler before the assignment replaces it, so both run at
    // each landing. Going from 10 to 25, a progress of 0.4 shows 10 + 15 * 0.4 = 16.
    flight.OnProgress = [panel = Ref(this), count, onProgress = flight.OnProgress](float progress) {
        Fire_TokenReward(HapticGenerator());
        panel->UpdateValue(RoundToInt(count.OldValue + static_cast<double>(count.Delta() * progress)));
        onProgress(progress);
    };

    co_await flocker->Animate(std::move(flight));
    // Puts up the exact final number, whatever progress the last landing reported.
    UpdateValue(count.NewValue);
}

void TokenDoublerPanel::StopPulsing() {
    StopThrobbing(icon);
}

void TokenDoublerPanel::TopupCountComplete() {
    stateMachine->TopupCountComplete();
}

void TokenDoublerPanel::TopupCountdown() {
    stateMachine->TopupCountdown();
}

// Expects the countdown to have been stopped through TopupCountdown, and sets it going again at
// the end. With 125 seconds left and 15 minutes added, the display climbs from 125 to 1025 seconds
// within one second.
IPromise<> TokenDoublerPanel::AnimatePassUpdate(TimeSpan duration) {
    countdown->PulseIcon();
    ShowAddedTime(duration);

    // Read before the tween starts, because each step of it overwrites the pass's end time.
    const TimeSpan before = model.Duration();
    const TimeSpan after = before + duration;
    const auto countUp = [this](const TweenStep<float>& step) {
        SetPassDuration(TimeSpan::FromSeconds(step.Value));
        // The clicks follow the tween's updates and not the seconds added, so a longer pass does
        // not click more often.
        if (step.UpdateCount % 4 == 0) {
            PlayAudioClip(aclButtonTap);
        }
    };
    co_await Tween(1, countUp, RoundToInt(before.TotalSeconds()), RoundToInt(after.TotalSeconds()));

    // A little more, so that it reads the full minute.
    SetPassDuration(after + QdTime::Ms(100));
    co_await Wait(0.6f);
    countdown->Resume();
}

// Position, scale and alpha are put back first, because the last run left the label moved,
// enlarged and transparent. The fade waits 0.45 seconds and lasts as long, so it ends together
// with the 0.9 second move and then disables the label.
void TokenDoublerPanel::ShowAddedTime(TimeSpan duration) {
    passUpdateLabel->SetText(Texts().Format("general.time.plusMinutes", RoundToInt(duration.TotalMinutes())));
    passUpdateLabel->SetAnchoredPos(PassUpdatePos);
    passUpdateLabel->SetScaleF(1);
    passUpdateLabel->SetAlpha(1);
    passUpdateLabel->Enable();

    passUpdateLabel->MoveBy(0.9f, {18, 50});
    passUpdateLabel->ScaleTo(0.9f, 1.5f);
    passUpdateLabel->FadeTo(0.45f, 0, {.Delay = 0.45f, .DisableOnComplete = true});
}

// Stores the remaining time as an end time counted from now, so a second call with the same
// duration moves the end further on.
void TokenDoublerPanel::SetPassDuration(TimeSpan duration) {
    model.PassEndTime = UtcClock::Now() + duration;
    countdown->ForceUpdate();
}

// Both slides call this first, so that an earlier one still under way does not compete with them
// for the countdown's position.
void TokenDoublerPanel::HaltCountdownAnimation() {
    countdown->DestroyAllTweens();
    countdown->DestroyAllWaits();
}

IPromise<> TokenDoublerPanel::AnimateIn_Countdown() {
    HaltCountdownAnimation();
    // Moved out before it is enabled, so that it does not appear at its old place first.
    countdown->SetAnchoredPosX(CountdownHiddenX);
    countdown->Enable();
    return countdown->MoveTo(0.3f, {.x = CountdownShownX}, {.Easing = Ease::InQuad});
}

IPromise<> TokenDoublerPanel::AnimateOut_Count() {
    co_await countLabel->FadeTo(0.2f, 0, {.DestroyAllTweens = true, .DisableOnComplete = true});
    // Restored once the label is disabled, so the number does not flash up again after fading.
    countLabel->SetAlpha(1);
}

// The slide waits for the expiry message if there is one. It leaves the countdown disabled at the
// hidden x, which is why ShowCountdown sets the position again.
IPromise<> TokenDoublerPanel::AnimateOut_Countdown(bool showExpired) {
    HaltCountdownAnimation();
    if (showExpired) {
        co_await countdown->ShowExpired();
    }

    PlayAudioClip(aclWhoosh, {.Delay = 0.1f});
    co_await countdown->MoveTo(0.3f, {.x = CountdownHiddenX}, {.Easing = Ease::InQuad, .DisableOnComplete = true});
}

IPromise<> TokenDoublerPanel::AnimateUsedDoublers(float time, int newCount) {
    const auto show = [this](float value) { UpdateValue(RoundToInt(value)); };
    co_await countLabel->Tween(time, show, model.DoublerCount, newCount, {.DestroyAllTweens = true});
    co_await Wait(0.4f);
    // Written last, after the count and a short pause. The state machine reads it as soon as this
    // promise completes, to choose between the count and the offer.
    model.DoublerCount = newCount;
}

void TokenDoublerPanel::HideCount() {
    countLabel->Disable();
}

void TokenDoublerPanel::HideTopup() {
    topupOptions->Disable();
}

void TokenDoublerPanel::ShowCount() {
    countLabel->SetAlpha(1);
    countLabel->Enable();
}

void TokenDoublerPanel::ShowCountdown() {
    countdown->Reset();
    countdown->SetAnchoredPosX(CountdownShownX);
    countdown->Enable();
}

void TokenDoublerPanel::ShowTopupOptions() {
    topupOptions->Enable();
}

void TokenDoublerPanel::StopCountdown() {
    countdown->Stop();
}

void TokenDoublerPanel::UpdateCountdown() {
    countdown->Update();
}

} // namespace Quandrel::Games::Vtx
