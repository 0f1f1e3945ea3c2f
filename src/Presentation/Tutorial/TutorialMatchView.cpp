/*
 * Shows all that the tutorial adds to a match: speeches, diagrams, reminders, arrows, the ball's
 * path and the sign-in prompt. The stages call it and wait for its speeches, which end when a
 * touch reaches the coach through TapThroughSpeech. Beside that, ShapeSpeechesAhead runs in the
 * background and prepares coming texts and bubbles while the player reads, guided by the coach's
 * IsSpeaking and IsBeingRead. The umpire's messages can be held back until an outro has been
 * spoken.
 */
#include "Presentation/Tutorial/TutorialMatchView.h"

#include "Presentation/Atlases/Tutorial.h"
#include "Presentation/Game/HumanPlayerMatchView.h"
#include "Presentation/Game/MatchView.h"
#include "Presentation/Gui.h"
#include "Presentation/Tutorial/BallFlight.h"
#include "Presentation/Tutorial/TutorialCoach.h"
#include "Presentation/Tutorial/TutorialMatchPresenter.h"
#include "Presentation/Tutorial/TutorialUmpireMessage.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioPlayer.h"

#include <array>
#include <string_view>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

using Exit = TutorialCoach::Exit;

const auto& Atlas = Atlases::Tutorial::Instance;

constexpr float ArrowTilt = 13;
constexpr float PauseAfterSpeech = 0.2f;
constexpr std::string_view IntroTextId = "onboarding.tutorial.intro";

/// "onboarding.tutorial.stage2.intro"
std::string StageTextId(int stage, std::string_view line) {
    return FormatInvariant("onboarding.tutorial.stage{0}.{1}", stage, line);
}

/// The coach's lines and the reminders, in the order in which the stages show them.
constexpr std::array<std::pair<int, std::string_view>, 15> LinesAhead{{{1, "intro"},
                                                                       {1, "reminder"},
                                                                       {1, "outro"},
                                                                       {2, "intro"},
                                                                       {2, "reminder"},
                                                                       {2, "outro"},
                                                                       {3, "intro"},
                                                                       {3, "guidance"},
                                                                       {3, "reminder"},
                                                                       {3, "outro"},
                                                                       {4, "intro"},
                                                                       {4, "reminder"},
                                                                       {4, "outro"},
                                                                       {5, "intro"},
                                                                       {5, "outro"}}};

} // namespace

TutorialMatchView::TutorialMatchView(Ref<IPropContainer> propContainer, Ref<IGuiAudioListener> guiAudioListener)
    : propContainer(std::move(propContainer)), guiAudioListener(std::move(guiAudioListener)) {}

Task<> TutorialMatchView::BuildOverFrames() {
    // Made first, because the coach and the sign-in prompt are both drawn with it.
    commonMat = CreateMaterial(TextureLibrary().Tutorial());

    co_await BuildMatch();
    coach = TutorialCoach::Create({.Parent = this, .Name = "coach"}, commonMat);
    ballFlight = BallFlight::Create({.Name = "ballFlight", .Parent = propContainer});
    BuildArrows();
    // Without sign-in the prompt stays null, which is why the code that uses it later asks for it
    // first.
    if (model->AllowSignIn) {
        BuildSignInPrompt();
    }

    MakeInteractable();
    // A touch anywhere on the view counts as the tap that ends a speech; the player needn't hit
    // the bubble.
    TouchStarted().Add(this, {this, &TutorialMatchView::TapThroughSpeech});
}

Task<> TutorialMatchView::BuildMatch() {
    // The factory gets WaitForCoach as a callback, so that an umpire's message can wait for the
    // coach to finish.
    const auto umpireMessages =
        Make<TutorialUmpireMessageFactory>(Callback<IPromise<>()>{this, &TutorialMatchView::WaitForCoach});
    matchView = View::Create<MatchView>({.Control = {.Parent = this}}, propContainer, umpireMessages, guiAudioListener);
    Join(Ref<IDisposable>(matchView));
    matchView->Attach({model, &model->Match}, nullptr);
    co_await matchView->BuildOverFrames();
}

void TutorialMatchView::BuildArrows() {
    const auto material = CreateMaterial(TextureLibrary().Tutorial());
    arrowAttack = Image::Create({.Control = {.Parent = this,
                                             .Enabled = false,
                                             .Layout = BottomCenter().Pivot_TopLeft().Offset(70, 180),
                                             .Name = "arrowAttack"},
                                 .Material = material,
                                 .Sprite = Atlas.Tutorial_Arrow()});
    // The mirror image of the attack arrow: flopped, pivoted on the other corner and a little
    // smaller.
    arrowDefend = Image::Create({.Control = {.Parent = this,
                                             .Enabled = false,
                                             .Layout = BottomCenter().Pivot_TopRight().Offset(-71, 294),
                                             .Name = "arrowDefend",
                                             .ScaleF = 0.8f},
                                 .Flop = true,
                                 .Material = material,
                                 .Sprite = Atlas.Tutorial_Arrow()});
}

void TutorialMatchView::BuildSignInPrompt() {
    // Its left edge lies on the screen's right edge, so it is out of sight until PromptToSignIn
    // slides it in.
    signInPrompt = Image3Patch::Create(
        {.Control = {.Parent = this, .Layout = TopRight().Pivot_TopLeft().Offset(0, -10).Size(161, 57), .Name = "signInPrompt"},
         .Interactable = true,
         .Material = commonMat,
         .Sprites = Atlas.Capsule()});
    signInPrompt->Tapped().Add(this, {presenter, &TutorialMatchPresenter::SignInRequested});

    const auto label = Label::Create({.Control = {.Parent = signInPrompt, .Layout = TopRight().Offset(-17, -10), .Name = "text"},
                                      .Text = Texts().Get("onboarding.tutorial.signIn"),
                                      .QdStyle = VtxLabelStyles::HeadingXLItalic(),
                                      .Color = VtxColors::TextWhite.WithAlpha(0.7f),
                                      .Face = {-0.6f},
                                      .HorizontalAlignment = HorizontalTextAlignment::Right,
                                      .LineSpacing = Select(10.0f, {.jp = -20, .ko = -20}),
                                      .VerticalAlignment = VerticalTextAlignment::Top});
    // The label keeps 17 from the right edge, and 34 leaves the same on the left: a text 120 wide
    // makes a capsule 154 wide. The 161 above only serves until the text has been measured.
    signInPrompt->SetWidth(label->Width() + 34);
}

Task<> TutorialMatchView::OnOpen(bool) {
    matchView->SetInteractive(true);
    matchView->SetVisible(true);
    matchView->BeginPlay();
    // Last, so that the controller starts on a match view that is already visible and in play.
    presenter->StartMatch();
    return Task<>::CompletedTask();
}

void TutorialMatchView::Welcome() {
    if (signInPrompt) {
        PromptToSignIn();
    }
    // Neither call is awaited, so the intro and the preparation of later texts run side by side.
    // The latter sleeps until the coach is speaking.
    CoachSays_Intro();
    ShapeSpeechesAhead();
}

/// A speech or a reminder shapes its text, a long one, in the frame that makes it, mostly beside a point's end or a stage's
/// start: the frames in which the player reads one of the coach's speeches do little else, and shaping a label's runs in
/// them, and putting the label's text together in the one after, spares the frames that make the rest.
IPromise<> TutorialMatchView::ShapeSpeechesAhead() {
    // Depends on the order of LinesAhead: the coach takes a bubble made ahead only if it belongs
    // to his very next speech.
    for (const auto& [stage, line] : LinesAhead) {
        const std::vector<Label::CreateArgs> labels = LabelsOf(stage, line);
        for (const Label::CreateArgs& label : labels) {
            // Asks for a reading frame label by label, so the work pauses when the player taps a
            // speech away and goes on with the next one.
            co_await ShapeTextOverFrames(label, {this, &TutorialMatchView::NextReadingFrame});
        }
        // Reminders appear in an info panel, not in a speech bubble, so only their text is
        // prepared.
        if (line != "reminder") {
            // Awaited, so the loop stays one bubble ahead. With the bubble for stage 1's intro
            // made, it shapes the reminder and the outro, then waits here until that intro has
            // taken its bubble and is being read.
            co_await MakeSpeechBubbleAhead(StageTextId(stage, line));
        }
    }
}

/// In the frame after the bubble of the speech before it has popped in, once that one's bubble, made ahead, has been taken,
/// and its meshes in the frames after that, while the player reads: the frame that asks for a speech, often a tap's or a
/// point's end, and the one that shows it then only show its bubble.
IPromise<> TutorialMatchView::MakeSpeechBubbleAhead(std::string t9nId) {
    // Checks both conditions again after each wake-up. If a bubble is still waiting while another
    // speech is being read, only the next speech can empty the slot, and its own bubble popping in
    // is what wakes this.
    while (coach->HasBubbleAhead() || !coach->IsBeingRead()) {
        co_await coach->BeingRead();
    }
    co_await WaitForNextFrame();
    FillHiddenMeshes(Ref(&coach->MakeBubbleAhead(t9nId)->Owner()), false);
}

/// The first speech has none before it to be read beside: its text is shaped, and its bubble made and filled, in the quiet
/// frames once the match's start has been announced, and the frame that shows it then only shows its bubble.
IPromise<> TutorialMatchView::MakeIntroBubbleAhead() {
    const std::string t9nId(IntroTextId);
    for (const Label::CreateArgs& label : TutorialCoach::SpeechLabels(t9nId)) {
        co_await ShapeTextOverFrames(label);
    }
    co_await WaitForNextFrame();
    // If the intro is already up, it has its bubble. One made now would find no speech to take it,
    // and would hold up the loop in MakeSpeechBubbleAhead.
    if (!coach->IsSpeaking()) {
        // No text is drawn before it: its glyphs are placed ahead too.
        FillHiddenMeshes(Ref(&coach->MakeBubbleAhead(t9nId)->Owner()));
    }
}

/// Never the frame that brings a speech in, which shows its bubble.
IPromise<> TutorialMatchView::NextReadingFrame() {
    co_await WaitForNextFrame();
    // A loop rather than a single check, since the speech may have been tapped away during the
    // extra frame.
    while (!coach->IsSpeaking()) {
        co_await coach->Speaking();
        co_await WaitForNextFrame();
    }
}

std::vector<Label::CreateArgs> TutorialMatchView::LabelsOf(int stage, std::string_view line) const {
    const std::string textId = StageTextId(stage, line);
    // Takes its arguments from the functions that also serve the real panel and bubble, so a
    // change to their text or size applies to both.
    return line == "reminder" ? InfoPanel::Labels(ReminderArgs(textId)) : TutorialCoach::SpeechLabels(textId);
}

void TutorialMatchView::TapThroughSpeech() {
    // A prompt that is not in yet would only slide in to vanish with the welcome.
    if (coach->Continue() && signInPrompt) {
        signInPrompt->DestroyAllWaits();
    }
}

IPromise<> TutorialMatchView::PromptToSignIn() {
    // Waits on the prompt itself and not on the view, so that DestroyAllWaits in TapThroughSpeech
    // can call it off without touching the view's other waits.
    co_await signInPrompt->Wait(4.5f);
    // Pivoted on its right corner, the prompt lies wholly inside the screen at x = 0, with the
    // right edges meeting.
    signInPrompt->UpdatePivot(Pivot::TopRight);
    signInPrompt->MoveTo(0.3f, {.x = 0}, {.Easing = Ease::OutQuad});
}

IPromise<> TutorialMatchView::CoachSays_Intro() {
    co_await Wait(1.4f);
    // Not awaited. The outro below waits another 1.6 seconds before the coach comes in, and the
    // bubble is made in that time; the intro thus starts about 3 seconds after the welcome.
    MakeIntroBubbleAhead();
    co_await CoachSays_Outro(std::string(IntroTextId), CreateDiagram(Atlas.Diagram_Intro()));
    // The offer to sign in goes with the welcome, and is hidden even if the player let it slide
    // in.
    if (signInPrompt) {
        signInPrompt->Disable();
    }
}

Task<> TutorialMatchView::CoachSays_StageIntro(int stage, Action onStartTossing) {
    // One exit for each stage from 1 to 5, read at stage - 1; at() throws for any other number. In
    // stage 3 the coach stays, because his guidance follows at the top of the bounce, and in stage
    // 5 he hides for the free play.
    constexpr std::array Exits{Exit::Retract, Exit::Retract, Exit::Stay, Exit::Retract, Exit::Hide};

    // The toss starts a second after the call whether or not the speech has been tapped away, as
    // this wait isn't awaited.
    Wait(1).Then(onStartTossing);
    co_await coach->Says(StageTextId(stage, "intro"), Exits.at(stage - 1));
    co_await Wait(PauseAfterSpeech);
}

Task<> TutorialMatchView::CoachSays_Stage3_Guidance() {
    // Ends the stay begun by stage 3's intro: from here on the coach gives way to the stroke.
    co_await coach->Says(StageTextId(3, "guidance"), Exit::Retract);
    co_await Wait(PauseAfterSpeech);
}

Task<> TutorialMatchView::CoachSays_StageOutro(int stage) {
    const std::string t9nId = StageTextId(stage, "outro");
    switch (stage) {
    case 1: co_await CoachSays_Outro(t9nId, CreateDiagram(Atlas.Diagram_Serve())); break;
    case 2: co_await CoachSays_Outro(t9nId, CreateDiagram(Atlas.Diagram_Backspin())); break;
    case 3: co_await CoachSays_Outro(t9nId, CreateDiagram(Atlas.Diagram_Bounce())); break;
    case 4: co_await CoachSays_Outro(t9nId, CreateButtonGlowDiagram()); break;
    // For stage 5, which ends with a speech alone. It has no diagram, and no umpire's message to
    // release.
    default: co_await Wait(1.5f); co_await coach->Says(t9nId, Exit::Stay);
    }
}

// Also used for the welcome. The diagram is created before the pause but with an alpha of 0, so it
// isn't seen until it fades in 0.3 seconds after the pause, with the coach coming up.
IPromise<> TutorialMatchView::CoachSays_Outro(std::string t9nId, Ref<Image> diagram) {
    co_await Wait(1.6f);
    diagram->FadeTo(0.3f, 1, {.Delay = 0.3f});
    co_await coach->Says(t9nId, Exit::Stay);

    // The lambda keeps a reference to the diagram until it has faded. Without the Dispose an
    // invisible image would stay behind after each outro.
    diagram->FadeTo(0.3f, 0).Then([diagram] { diagram->Dispose(); });
    // Not awaited, so the stage goes on at once and the umpire's message follows a moment later.
    Wait(0.1f).Then(Bind(this, &TutorialMatchView::ReleaseUmpireMessage));
}

Ref<Image> TutorialMatchView::CreateDiagram(const Sprite& sprite) {
    return Image::Create({.Control = {.Parent = this, .Layout = MiddleCenter().Offset(0, 45), .Name = "outroImage"},
                          .Alpha = 0,
                          .Shader = ShaderStore::AlphaSelfIllum_MultFAlpha(),
                          .Sprite = sprite,
                          .Texture = TextureLibrary().Tutorial()});
}

// The words on the button depend on the language, so they are an image of their own, a child that
// is placed and disposed of with the diagram.
Ref<Image> TutorialMatchView::CreateButtonGlowDiagram() {
    const auto diagram = CreateDiagram(Atlas.Diagram_ButtonGlow());
    Image::Create({.Control = {.Parent = diagram,
                               .Layout = MiddleCenter().Pivot_TopCenter().Offset(26, 40),
                               .Name = "imgText",
                               .RotationZ = 4.1f},
                   .Material = diagram->Material(),
                   .Sprite = Atlas.Button_Attack_Text(CurrentLocale())});
    return diagram;
}

IPromise<> TutorialMatchView::WaitForCoach() {
    // With no hold wanted, the promise is already resolved and the message appears without delay.
    // Otherwise it stays pending until ReleaseUmpireMessage.
    if (!holdUmpireMessage) {
        return Promise<>::Resolved();
    }
    return umpireMessagingHold.emplace().Outcome();
}

void TutorialMatchView::ReleaseUmpireMessage() {
    // An outro may end with no message waiting, and then there is nothing to do.
    if (umpireMessagingHold && umpireMessagingHold->IsPending()) {
        umpireMessagingHold->Resolve();
    }
}

void TutorialMatchView::CoachReminder_Stage(int stage) {
    // Stages 1 and 2 are about serving, the later ones about rallying, and the panel sits
    // differently for each: stage 3 gets (23, -150), stage 2 gets (12, -141).
    const bool forRallying = stage > 2;
    const Engine::Vector2 offset = forRallying ? Engine::Vector2(23, -150) : Engine::Vector2(12, -141);

    std::string textId = StageTextId(stage, "reminder");
    // Must come before Show, which is given textId by move and may leave it empty.
    InfoPanel::CreateArgs args = ReminderArgs(textId);
    args.Control = {.Parent = this,
                    .Layout = TopLeft().Offset(offset.x, SafeAreaMarginTopScaled() + offset.y).Width(200),
                    .Name = "coachReminder"};
    const Ref<InfoPanel> panel = coachReminder->Show(std::move(textId), args);
    panel->SetAlpha(0);
    panel->FadeTo(0.1f, 1, {.Delay = 0.25f});
}

// Leaves out the control, which only a panel that is really shown needs and CoachReminder_Stage
// fills in.
InfoPanel::CreateArgs TutorialMatchView::ReminderArgs(const std::string& textId) const {
    return {.MaxHeight = 120,
            .MinHeight = 50,
            .Sprites = &Atlas,
            .Text = Texts().Get(textId),
            .Texture = TextureLibrary().Tutorial(),
            .Title = Texts().Get("onboarding.tutorial.remember")};
}

void TutorialMatchView::CoachReminder_AnimateOut() {
    coachReminder->Hide([](InfoPanel& panel) { return panel.FadeTo(0.1f, 0); });
}

// The sign of side mirrors the whole movement. With 1 the arrow starts at 30 degrees, turns by 13
// - 30 = -17 to 13, goes on to 12.5, and then swings between 12.5 and 13.5; with -1 it does the
// same on the other side of zero.
IPromise<> TutorialMatchView::AnimateInArrow(Ref<Image> arrow, float side) {
    constexpr float StartTilt = 30;
    constexpr float Delay = 4; // only a player who hesitates sees it

    // Transparent before it is enabled, or the arrow would be visible during the 4 seconds of
    // delay.
    arrow->SetAlpha(0);
    arrow->SetLocalRotEulerZ(side * StartTilt);
    arrow->Enable();

    arrow->FadeTo(0.3f, 0.85f, {.Delay = Delay});
    co_await arrow->RotateBy(0.3f, side * (ArrowTilt - StartTilt), {.Delay = Delay, .Easing = Ease::OutQuad});
    co_await arrow->RotateBy(0.2f, side * -0.5f);
    arrow->RotateBy(0.4f, side, {.Looper = BackAndForth()});
}

// Clears the hints of whichever stage is on, so it needn't know which arrow was shown.
void TutorialMatchView::Player1HitBall() {
    CoachReminder_AnimateOut();
    arrowAttack->Disable();
    arrowDefend->Disable();
}

void TutorialMatchView::BallFlight_Lengthen(std::size_t length) {
    // Called as the ball rises, so the room grows point by point and little is left to do in the
    // frame that shows the path.
    ballFlight->Reserve(length);
}

Task<> TutorialMatchView::BallFlight_Show(std::vector<QdVector3> positions) {
    ballFlight->Show(positions);
    // The task ends with the darkening, and the stage prompts the player to hit only after that.
    return matchView->ArenaLighting_Darken();
}

void TutorialMatchView::BallFlight_Hide() {
    // Undoes both halves of BallFlight_Show. The stage calls it when the player hits, and the game
    // moves on without waiting for the light.
    matchView->ArenaLighting_Restore();
    ballFlight->Hide();
}

void TutorialMatchView::EnableHumanInput() {
    matchView->HumanView()->EnableTouchInput();
}

void TutorialMatchView::DisableHumanInput() {
    // Stops the touches on the human player's part of the match only. Speeches are tapped away
    // through this view's own TouchStarted.
    matchView->HumanView()->DisableTouchInput();
}

void TutorialMatchView::HideButtons() {
    matchView->HumanView()->HideButtons_Tutorial();
}

} // namespace Quandrel::Games::Vtx
