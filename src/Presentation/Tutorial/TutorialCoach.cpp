/*
 * Draws the coach and runs his speeches one at a time. Says brings the figure in, shows a bubble,
 * waits for a tap and clears up; the tap arrives from outside through Continue, which resolves the
 * promise that AwaitTap is waiting on. Speaking and BeingRead let other code wait for two moments
 * of the next speech, its entrance and its bubble having popped in. A single bubble can be made
 * ahead, and the speech with the same text id takes it.
 */
#include "Presentation/Tutorial/TutorialCoach.h"

#include "Presentation/Atlases/Tutorial.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Messages/SpeechBubble.h"
#include "Presentation/Gui.h"
#include "Quandrel.Core/Text/Regex.h"

#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

constexpr float MoveTime = 0.2f;
constexpr float ReadingTime = 1;

/// Turns what stands between asterisks yellow.
Text Highlighted(const Text& text) {
    // The match is lazy, so "*tap* and *hold*" gives two yellow words and not one yellow stretch
    // from the first asterisk to the last.
    const std::string coloured = "<color=" + ToHex(VtxColors::TextYellow, true) + ">$1</color>";
    return text.CreateBasedOnThis(Regex(R"(\*(.+?)\*)").Replace(text.ToString(), coloured));
}

} // namespace

Ref<TutorialCoach> TutorialCoach::Create(ControlArgs args, const Ref<QdMaterial>& material) {
    const auto coach = Control::Create<TutorialCoach>(WithDefaultLayout(std::move(args), Fill()));
    coach->BuildFigure(material);
    coach->BuildTapToContinue();
    return coach;
}

void TutorialCoach::BuildFigure(const Ref<QdMaterial>& material) {
    const auto container = ControlContainer::Create(
        {.Parent = this, .Layout = BottomLeft().Offset(0, -SafeAreaMarginBotScaled()), .Name = "coachContainer"});
    // Each picture starts lowered by its own height, just below the container's bottom edge.
    // MoveFigure brings it up to 0, and Exit::Hide sends it back to the same depth.
    const auto createHidden = [&](const char* name, const Sprite& sprite) {
        return Image::Create({.Control = {.Parent = container, .Layout = BottomLeft().Offset(0, -sprite.Size().y), .Name = name},
                              .Material = material,
                              .Sprite = sprite});
    };
    coachCircle = createHidden("coachCircle", Atlases::Tutorial::Instance.Coach_Circle());
    coachImage = createHidden("coach", Atlases::Tutorial::Instance.Coach_Front());
}

void TutorialCoach::BuildTapToContinue() {
    tapToContinue = Label::Create({.Control = {.Parent = this,
                                               .Enabled = false,
                                               .Layout = MiddleCenter().Pivot_BottomCenter().Offset(0, -163),
                                               .Name = "tapToContinue"},
                                   .Text = Highlighted(Texts().Get("onboarding.tutorial.continue")),
                                   .QdStyle = VtxLabelStyles::HeadingXL(),
                                   .AutoSizing = true,
                                   .CharacterSpacing = 0.3f,
                                   .Color = VtxColors::TextWhite,
                                   .Face = {2},
                                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                                   .LineSpacing = 6,
                                   .MaxWidth = 200,
                                   .Outline = {VtxColors::StrokeBlack, 4},
                                   .OverflowMode = TextOverflowMode::Overflow,
                                   .VerticalAlignment = VerticalTextAlignment::Top,
                                   .WordWrapping = true});
    // The label is laid out from its bottom edge, then pivoted on its middle, so that the scaling
    // in AwaitTap and the pulse work around its centre.
    tapToContinue->UpdatePivot(Pivot::MiddleCenter);
}

SpeechBubble::CreateArgs TutorialCoach::BubbleArgs(ControlArgs control, const std::string& t9nId) {
    return {.Control = std::move(control),
            .Connector = {.Flip = true, .Side = SpeechBubble::ConnectorSide::Left},
            .MaxHeight = 120,
            .MinHeight = 75,
            .Sprites = &Atlases::Tutorial::Instance,
            .Text = {Texts().Get(t9nId)},
            .Texture = TextureLibrary().Tutorial(),
            .Title = Texts().Get("general.coach.speech.title")};
}

// Goes through the same BubbleArgs as the real bubble, so what is shaped ahead matches what is
// shown later. The control is left empty, as no bubble is made here.
std::vector<Label::CreateArgs> TutorialCoach::SpeechLabels(const std::string& t9nId) {
    return SpeechBubble::Labels(BubbleArgs({}, t9nId));
}

Ref<SpeechBubble> TutorialCoach::MakeBubbleAhead(const std::string& t9nId) {
    if (bubbleAhead) {
        // The slot holds one bubble. Overwriting it would only drop the reference, and the old,
        // hidden bubble has to be disposed of as well.
        bubbleAhead->Bubble->Dispose();
    }
    return bubbleAhead.emplace(t9nId, MakeBubble(t9nId)).Bubble;
}

Ref<SpeechBubble> TutorialCoach::MakeBubble(const std::string& t9nId) {
    return SpeechBubble::Create(BubbleArgs(
        {.Parent = this, .Enabled = false, .Layout = BottomLeft().Offset(168, 63).Width(170), .Name = "speechBubble"}, t9nId));
}

Ref<SpeechBubble> TutorialCoach::TakeBubble(const std::string& t9nId) {
    // Empties the slot whether or not the id fits, which turns HasBubbleAhead false and lets the
    // next bubble be made. A bubble for another speech is disposed of, and the right one is made
    // on the spot.
    const std::optional<BubbleAhead> ahead = std::exchange(bubbleAhead, std::nullopt);
    if (ahead && ahead->T9nId == t9nId) {
        return ahead->Bubble;
    }
    if (ahead) {
        ahead->Bubble->Dispose();
    }
    return MakeBubble(t9nId);
}

IPromise<> TutorialCoach::Says(std::string t9nId, Exit exit) {
    const auto bubble = TakeBubble(t9nId);

    co_await MoveFigure(0, 0, {.Easing = Ease::OutQuad});
    bubble->Enable();
    // Not awaited: the reading time starts while the bubble is still popping in. BubbleIn notes
    // when it has.
    bubble->AnimateIn().Then(Bind(this, &TutorialCoach::BubbleIn));
    // Set before the promise is resolved, so that whoever wakes from Speaking finds IsSpeaking
    // true.
    speaking = true;
    if (speechIn && speechIn->IsPending()) {
        speechIn->Resolve();
    }
    co_await AwaitTap();
    speaking = false;
    beingRead = false;

    // Hide lowers both pictures out of sight, Retract lowers them by 30 and 45, and Stay leaves
    // them for the next speech. The move isn't awaited, so it runs alongside the bubble's exit.
    if (exit == Exit::Hide) {
        MoveFigure(-coachCircle->Height(), -coachImage->Height());
    } else if (exit == Exit::Retract) {
        MoveFigure(-30, -45);
    }
    co_await bubble->AnimateOut();
    bubble->Dispose();
}

IPromise<> TutorialCoach::MoveFigure(float circleY, float coachY, TweenOptions options) {
    coachCircle->MoveTo(MoveTime, {.y = circleY}, options);
    // Only the coach's own tween is returned. The circle takes the same MoveTime, so waiting for
    // one covers both.
    return coachImage->MoveTo(MoveTime, {.y = coachY}, options);
}

IPromise<> TutorialCoach::AwaitTap() {
    // No tap is pending during this second and the prompt's entrance, so touches made then are
    // ignored and can't skip a speech unread.
    co_await Wait(ReadingTime);
    tapToContinue->Enable();
    tapToContinue->SetScaleF(0.3f);
    co_await ScaleTo_WithBounce(tapToContinue, {.Time = 0.15f});

    PulseTapToContinue();
    pendingTap.emplace();
    co_await pendingTap->Outcome();

    // The pulse loops without an exit of its own, so its tweens are destroyed before the label is
    // hidden.
    tapToContinue->DestroyAllTweens();
    tapToContinue->Disable();
}

IPromise<> TutorialCoach::PulseTapToContinue() {
    // The first pulse comes after 5 seconds, the later ones 2 seconds after the one before.
    for (float delay = 5;; delay = 2) {
        co_await tapToContinue->ScaleTo(0.15f, 1.03f, {.Delay = delay, .Looper = BackAndForth(4)});
    }
}

IPromise<> TutorialCoach::Speaking() {
    // All who wait for the same speech share one promise. A new one is made only after the last
    // was resolved, since replacing a pending one would leave its waiters behind.
    if (!speechIn || !speechIn->IsPending()) {
        speechIn.emplace();
    }
    return speechIn->Outcome();
}

void TutorialCoach::BubbleIn() {
    // Copies speaking rather than setting true: should the speech be over before its bubble is in,
    // it doesn't count as being read and nobody is woken.
    beingRead = speaking;
    if (beingRead && bubbleIn && bubbleIn->IsPending()) {
        bubbleIn->Resolve();
    }
}

IPromise<> TutorialCoach::BeingRead() {
    if (!bubbleIn || !bubbleIn->IsPending()) {
        bubbleIn.emplace();
    }
    return bubbleIn->Outcome();
}

bool TutorialCoach::Continue() {
    // True only for the tap that really ends a speech, so the caller can tell it from taps made
    // too early or between speeches.
    const bool isAwaitingTap = pendingTap && pendingTap->IsPending();
    if (isAwaitingTap) {
        pendingTap->Resolve();
    }
    return isAwaitingTap;
}

} // namespace Quandrel::Games::Vtx
