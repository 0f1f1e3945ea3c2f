/*
 * Builds an announcement as a stack of lines, slides it in over a halftone, holds it and sends it
 * off, with an optional wipe across the screen. `Create` runs the build steps in one go and
 * `CreateOverFrames` spreads them out; the last step, `Arrange`, stacks the lines, parks them off
 * screen and sets up slides that wait for `slidesReleased`. `AnimateIn` releases them and plays
 * the rest. `PrepareTexts` and `TextPreparations` shape the same texts beforehand from the same
 * label arguments, without making labels.
 */
#include "Presentation/Game/Hud/UmpireMessage.h"

#include "Engine/Text/TextLayout.h"
#include "Presentation/Game/Hud/UmpireMessageHalftone.h"
#include "Presentation/Game/Hud/UmpireScore.h"
#include "Presentation/Gui.h"
#include "Presentation/Texts/VtxStrings.h"
#include "Quandrel.Core/Math/Numbers.h"

namespace Quandrel::Games::Vtx {

namespace {

/// Seconds between one line and the next.
constexpr float Stagger = 0.06f;
constexpr float TightWords = -1;
// The first message is wrapped to this width, and its lines then get labels of the same width that
// no longer wrap.
constexpr float LineWidth = 320;
constexpr float TallEnough = 1000; ///< For any message, which is laid out here only to find where its lines break.

// Labels and text preparation both start from these arguments. A setting changed for one alone
// would leave the prepared glyphs unlike those shown.
Label::CreateArgs LineArgs(const Ref<Control>& parent, std::string name, const Text& text, const LabelStyle& style) {
    return {.Control = {.Parent = parent, .Layout = TopCenter(), .Name = std::move(name)},
            .Text = text,
            .QdStyle = style,
            .Alignment = TextAlignment::MiddleCenter,
            .Width = LineWidth,
            .WordSpacing = TightWords,
            .WordWrapping = false};
}

Ref<Label> CreateCropped(const Label::CreateArgs& args) {
    auto label = Label::Create(args);
    label->CropClose();
    return label;
}

/// The lines of the two messages alternate in colour.
Engine::Color ColorOfLine(int index) {
    return index % 2 == 0 ? VtxColors::TextWhite : VtxColors::TextYellow;
}

Label::CreateArgs PlayerNameArgs(const Ref<Control>& parent, const UmpireMessageModel& model) {
    const Text name = VtxStrings::ColorDelineate(model.PlayerName, VtxColors::TextYellow, "");
    return LineArgs(parent, "lblPlayerName", name, VtxLabelStyles::UmpireXS());
}

Label::CreateArgs TitleArgs(const Ref<Control>& parent, const UmpireMessageModel& model) {
    return LineArgs(parent, "lblTitle", model.Title, VtxLabelStyles::UmpireL());
}

/// The whole of the first message, as it is wrapped to find its lines.
Label::CreateArgs WrappedArgs(const Ref<Control>& parent, const Text& message) {
    Label::CreateArgs args = LineArgs(parent, "lblMessage1", message, VtxLabelStyles::UmpireM());
    args.WordWrapping = true;
    return args;
}

Label::CreateArgs LineOfMessage1Args(const Ref<Control>& parent, int index, const Text& line) {
    Label::CreateArgs args = LineArgs(parent, Format("lblLine{0}", index), line, VtxLabelStyles::UmpireM());
    args.Color = ColorOfLine(index);
    return args;
}

/// Follows the lines of the first message, if any, in the colour that comes next.
Label::CreateArgs Message2Args(const Ref<Control>& parent, const UmpireMessageModel& model, int linesAbove) {
    Label::CreateArgs args = LineArgs(parent, "lblMessage2", model.Message2, VtxLabelStyles::UmpireS());
    // After two lines, white and yellow, the index is 2 and the message is white; after three it
    // is yellow. With no line above it is yellow too.
    args.Color = linesAbove > 0 ? ColorOfLine(linesAbove) : VtxColors::TextYellow;
    return args;
}

std::vector<Text> LinesOf(const Text& message, const std::vector<Engine::TextLine>& laidOut) {
    std::vector<Text> lines;
    lines.reserve(laidOut.size());
    for (const Engine::TextLine& line : laidOut) {
        lines.push_back(message.CreateBasedOnThis(line.Text));
    }
    return lines;
}

/// Only the width of the line decides where it breaks, so no label has to be made to find out.
std::vector<Text> BreakIntoLines(const Text& message) {
    const Label::PreparedText wrapped =
        Label::PrepareText(WrappedArgs(nullptr, message), Engine::Rect{0, 0, LineWidth, TallEnough});
    return LinesOf(message, wrapped.Layout->Lines);
}

} // namespace

Ref<UmpireMessage> UmpireMessage::Create(const CreateArgs& args, const Model& model) {
    auto message = Control::Create<UmpireMessage>(args);
    message->Build(args, model);
    return message;
}

// `args` and `model` are taken by value, since the coroutine goes on using them in later frames.
Task<Ref<UmpireMessage>> UmpireMessage::CreateOverFrames(CreateArgs args, Model model, Callback<IPromise<>()> nextFrame) {
    auto message = Control::Create<UmpireMessage>(args);
    // Waits for a frame only after a step that made something, so skipped steps cost none. A
    // message with just its second text takes three frames: sound, text, arrangement.
    for (bool made = false; const BuildStep step : BuildSteps) {
        if (made) {
            co_await nextFrame();
        }
        made = (*message.*step)(args, model);
    }
    co_return message;
}

UmpireMessage::Shaped UmpireMessage::PrepareTexts(const Model& model) {
    Shaped shaped;
    // The parts run in the order of the list, which the later ones depend on.
    for (const TextPreparation& prepare : TextPreparations(model)) {
        std::ranges::move(prepare(), std::back_inserter(shaped));
    }
    return shaped;
}

std::vector<UmpireMessage::TextPreparation> UmpireMessage::TextPreparations(const Model& model) {
    // The parts after the first message's breaking read the lines that it found.
    struct Preparing {
        UmpireMessageModel Message;
        std::vector<Text> LinesOfMessage1;
    };
    // The parts own a copy of the model between them, so they can run after the caller's model is
    // gone. They must run in order: the lines of the first message are found by one part and read
    // by those after it.
    const auto preparing = std::make_shared<Preparing>(Preparing{.Message = model});
    const auto shape = [](const Label::CreateArgs& args) { return Shaped{Label::PrepareText(args).Glyphs}; };

    std::vector<TextPreparation> parts;
    if (model.HasPlayerName()) {
        parts.emplace_back([preparing, shape] { return shape(PlayerNameArgs({}, preparing->Message)); });
    }
    if (model.HasTitle()) {
        parts.emplace_back([preparing, shape] { return shape(TitleArgs({}, preparing->Message)); });
    }
    if (model.HasMessage1()) {
        // Yields no glyphs; its result is the list of lines left in `preparing`.
        parts.emplace_back([preparing] {
            preparing->LinesOfMessage1 = BreakIntoLines(preparing->Message.Message1);
            return Shaped{};
        });
        parts.emplace_back([preparing] {
            Shaped lines;
            // The index chooses the line's colour just as in `CreateMessage1Lines`, so both have
            // to count from 0.
            for (int index = 0; const Text& line : preparing->LinesOfMessage1) {
                lines.push_back(Label::PrepareText(LineOfMessage1Args({}, index++, line)).Glyphs);
            }
            return lines;
        });
    }
    if (model.HasMessage2()) {
        parts.emplace_back([preparing, shape] {
            // The number of lines is read when this part runs. When the list is put together, no
            // line has been found yet.
            return shape(Message2Args({}, preparing->Message, static_cast<int>(preparing->LinesOfMessage1.size())));
        });
    }
    return parts;
}

// The order matters: parts are stacked in the order in which they are added, the second message
// takes its colour from the first one's line count, and `Arrange` needs the finished stack. Each
// step returns whether it made anything.
const std::array<UmpireMessage::BuildStep, UmpireMessage::MostFramesToCreate> UmpireMessage::BuildSteps{
    &UmpireMessage::CreateSoundAndWipe,
    &UmpireMessage::CreateScore,
    &UmpireMessage::CreatePlayerName,
    &UmpireMessage::CreateTitle,
    &UmpireMessage::CreateMessage1,
    &UmpireMessage::CreateMessage2,
    &UmpireMessage::Arrange};

void UmpireMessage::Build(const CreateArgs& args, const Model& model) {
    for (const BuildStep step : BuildSteps) {
        (this->*step)(args, model);
    }
}

bool UmpireMessage::CreateSoundAndWipe(const CreateArgs& args, const Model& model) {
    sfxAnimateIn = AddAudioEmitter(AudioClipLibrary().Common_HalftoneIn(), 0.15f);
    // Made in the first step because the score and the halftone are given it later.
    material = QdMaterial::Create(this, ShaderStore::AlphaSelfIllum_MultFAlpha(), TextureLibrary().Match());

    if (model.Wipe) {
        // The wipe hangs from the message's parent, not from the message, so it does not move with
        // it.
        CreateWipe(model.WipeColor.value_or(Engine::Color::Black), args.Parent);
        onWiped = model.OnWiped;
    }
    return true;
}

bool UmpireMessage::CreateScore(const CreateArgs& /*args*/, const Model& model) {
    if (!model.DisplayScore) {
        return false;
    }
    score = UmpireScore::Create({.Parent = this, .Layout = TopCenter(), .Name = "Score"},
                                {model.P1Score, model.P2Score, model.PointWinner, model.Server}, material);
    AddLine(score, 3, 3);
    return true;
}

bool UmpireMessage::CreatePlayerName(const CreateArgs& /*args*/, const Model& model) {
    if (!model.HasPlayerName()) {
        return false;
    }
    AddLine(CreateCropped(PlayerNameArgs(this, model)), 3, 3);
    return true;
}

bool UmpireMessage::CreateTitle(const CreateArgs& /*args*/, const Model& model) {
    if (!model.HasTitle()) {
        return false;
    }
    AddLine(CreateCropped(TitleArgs(this, model)), 3, 2);
    return true;
}

bool UmpireMessage::CreateMessage1(const CreateArgs& /*args*/, const Model& model) {
    if (model.HasMessage1()) {
        // The count is kept for `CreateMessage2`, which picks the next colour by it.
        linesOfMessage1 = CreateMessage1Lines(model.Message1);
    }
    return model.HasMessage1();
}

bool UmpireMessage::CreateMessage2(const CreateArgs& /*args*/, const Model& model) {
    if (!model.HasMessage2()) {
        return false;
    }
    // Nothing follows this part, so it needs no overlap.
    AddLine(CreateCropped(Message2Args(this, model, linesOfMessage1)), 0, 0);
    return true;
}

bool UmpireMessage::Arrange(const CreateArgs& /*args*/, const Model& /*model*/) {
    // A first stacking with the measuring overlaps gives the size of the message. The second
    // stacking, with the other overlaps, gives the places where the parts stay.
    Stack(0, &Part::MeasuredOverlap);
    const Engine::Vector2 size = Bounds().Size();

    // The score is centred on its origin, where every other part hangs from it.
    SetSizeDelta(size);
    Stack(score ? -score->Bounds().Extents.y : 0, &Part::Overlap);

    imgHalfTone = UmpireMessageHalftone::CreateBehind(this, size.y, material);
    // Comes last, because it takes the present places as the goals of the slides and needs the
    // halftone to exist.
    Prepare();
    return true;
}

void UmpireMessage::CreateWipe(Engine::Color color, const Ref<IControlContainer>& parent) {
    // The panel is as large as the screen and starts one screen width to the left. On a screen 800
    // wide it goes from -800 to 0 and later to 800.
    const Engine::Vector2 screen = DeviceScreen::Instance()->ScreenSizeScaled;
    wipe =
        Panel::Create({.Control = {.Parent = parent,
                                   .Enabled = false,
                                   .Layout = BottomLeft().Offset(-screen.x, -SafeAreaMarginBotScaled()).Size(screen.x, screen.y),
                                   .Name = "Wipe",
                                   .SiblingIndex = 0},
                       .Color = color,
                       .Interactable = true});
}

/// Gives each line of the wrapped text a label of its own, so that they can slide in one by one. Returns their number.
int UmpireMessage::CreateMessage1Lines(const Text& message) {
    const auto block = ControlContainer::Create({.Parent = this, .Layout = TopCenter(), .Name = "Message1"});
    // The block counts as one part in the stack, while its lines are animated singly.
    parts.push_back({block, 0, 2});

    int count = 0;
    float y = 0;
    for (const Text& line : BreakIntoLines(message)) {
        const auto label = CreateCropped(LineOfMessage1Args(block, count++, line));
        label->SetAnchoredPosY(y);
        // Lines sit 3 closer than their rounded height: after a label 30.4 high, the next one
        // starts 28 lower.
        y -= RoundUp(label->Height()) - 3;
        animatedControls.push_back({label});
    }
    return count;
}

// `parts` serves the stacking and `animatedControls` the slides, so an ordinary line goes into
// both.
void UmpireMessage::AddLine(const Ref<Control>& line, float measuredOverlap, float overlap) {
    parts.push_back({line, measuredOverlap, overlap});
    animatedControls.push_back({line});
}

// Works downwards, with `overlap` choosing which of a part's two values applies. A part that ends
// at -40 with an overlap of 3 puts the next one's top at -37.
void UmpireMessage::Stack(float top, float Part::* overlap) {
    for (const Part& part : parts) {
        part.Control->SetAnchoredPosY(top);
        top = part.Control->LocalBounds().Min().y + part.*overlap;
    }
}

// Counts the stacked parts alone, so neither the halftone nor the wipe adds to the size.
Engine::Bounds UmpireMessage::Bounds() const {
    std::vector<const IBounded*> bounded;
    bounded.reserve(parts.size());
    for (const Part& part : parts) {
        bounded.push_back(part.Control.Get());
    }
    return BoundsHelpers::CreateFrom(bounded);
}

IPromise<> UmpireMessage::AnimateIn() {
    sfxAnimateIn->Play();
    AnimateInHalftone(true);
    co_await AnimateInControls(true);
    // The hold of one second starts here, and the shorter wait runs inside it. Fetching the clip
    // in between therefore does not lengthen the hold by half a second.
    const IPromise<> shown = Wait(1);
    // Halfway through, away from the frames in which the lines arrive and the score changes.
    co_await Wait(0.5f);
    const Ref<QdAudioClip> sfxAnimateOut = AudioClipLibrary().Common_HalftoneOut();
    co_await shown;

    // The wipe comes in while the lines leave, and `onWiped` is called as soon as it has arrived.
    AnimateInWipe().Then([this] { onWiped(); });
    co_await AnimateOutControls(sfxAnimateOut);
    // The halftone and the wipe leave together, once the lines are gone.
    co_await Promise<>::All(AnimateOutHalftone(), AnimateOutWipe(0.11f));
}

void UmpireMessage::Prepare() {
    for (auto& [control, targetPos] : animatedControls) {
        // A line stops a little short of its place, and drifts through it.
        const Engine::Vector2 place = control->AnchoredPos();
        // Has to be worked out before the line is moved away. With its place at 0 and its right
        // edge at 100, the line stops at -5.
        targetPos = {place.x + 0.05f * (place.x - control->ScreenBounds().Max().x), place.y};

        MoveOffScreenLeft(control);
        // Starts another 10 units beyond the left edge.
        control->SetAnchoredPosX(control->AnchoredPosX() - 10);
    }
    imgHalfTone->SetScale({0, 1});

    std::vector<IPromise<>> slides;
    slides.reserve(animatedControls.size());
    for (const AnimatedControl& line : animatedControls) {
        // `slides.size()` is the index of the line being added, so the delays are 0.3, 0.36, 0.42
        // and so on. The slides are created now but stay put until they are released.
        slides.push_back(SlideIn(line, 0.3f + Stagger * slides.size()));
    }
    arrivals = Promise<>::All(slides);
}

void UmpireMessage::AnimateInHalftone(bool withDrift) {
    imgHalfTone->Open(withDrift);
}

IPromise<> UmpireMessage::AnimateInControls(bool withDrift) {
    // Set before the release, since each slide reads it on arrival.
    drifts = withDrift;
    *slidesReleased = true;
    return arrivals;
}

// Takes the line by value, as the coroutine outlives the loop that started it.
IPromise<> UmpireMessage::SlideIn(AnimatedControl line, float delay) {
    co_await line.Control->MoveTo(0.2f, line.TargetPos, {.Delay = delay, .Easing = Ease::OutQuad, .Released = slidesReleased});

    if (drifts) {
        // Not awaited, so `arrivals` is fulfilled when the lines reach their stopping points and
        // not when their drift ends.
        MoveOffScreenRight(line.Control, 40);
    }
    // The score is revealed only after its own line has arrived.
    if (line.Control == score) {
        score->Reveal(0.2f);
    }
}

IPromise<> UmpireMessage::AnimateOutControls(const Ref<QdAudioClip>& sound) {
    PlayAudioClip(sound, {.Volume = 0.3f});

    std::vector<IPromise<>> exits;
    for (const AnimatedControl& line : animatedControls) {
        // `exits.size()` is the index of the current line. Three lines get 0.42, 0.36 and 0.3
        // seconds, so the lowest is the quickest to leave.
        const std::size_t linesBelow = animatedControls.size() - 1 - exits.size();
        exits.push_back(MoveOffScreenRight(line.Control, 0.3f + Stagger * linesBelow, {.Easing = Ease::InCubic}));
    }
    return Promise<>::All(exits);
}

IPromise<> UmpireMessage::AnimateOutHalftone() {
    return imgHalfTone->Collapse();
}

IPromise<> UmpireMessage::AnimateInWipe() {
    if (!wipe) {
        // A resolved promise lets `AnimateIn` go through the same steps with or without a wipe.
        return Promise<>::Resolved();
    }
    // Beside the screen until now, it was left out of every frame's drawing.
    wipe->Enable();
    return wipe->MoveTo(0.13f, {.x = 0});
}

IPromise<> UmpireMessage::AnimateOutWipe(float delay) {
    // Goes on to the right, one full screen width from where it covered the screen.
    return wipe ? wipe->MoveTo(0.1f, {.x = DeviceScreen::Instance()->ScreenSizeScaled.x}, {.Delay = delay})
                : Promise<>::Resolved();
}

} // namespace Quandrel::Games::Vtx
