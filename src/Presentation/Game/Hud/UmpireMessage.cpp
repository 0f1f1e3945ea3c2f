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

Label::CreateArgs LineArgs(const Ref<Control>& parent, std::string name, const Text& text, const LabelStyle& style) {
    return {.Control = {.Parent = parent, .Layout = TopCenter(), .Name = std::move(name)},
            .Text = text,
            .QdStyle = style,
            .Alignment = TextAlignment::MiddleCenter,
            .Width = 320,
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

std::vector<Text> BreakIntoLines(const Ref<Control>& parent, const Text& message) {
    Label::CreateArgs args = LineArgs(parent, "lblMessage1", message, VtxLabelStyles::UmpireM());
    args.WordWrapping = true;
    const auto measuring = Label::Create(args);

    std::vector<Text> lines;
    for (const Engine::TextLine& line : measuring->TextInfo().Lines) {
        lines.push_back(message.CreateBasedOnThis(line.Text));
    }
    measuring->Dispose();
    return lines;
}

} // namespace

Ref<UmpireMessage> UmpireMessage::Create(const CreateArgs& args, const Model& model) {
    auto message = Control::Create<UmpireMessage>(args);
    message->Build(args, model);
    return message;
}

void UmpireMessage::Build(const CreateArgs& args, const Model& model) {
    sfxAnimateIn = AddAudioEmitter(AudioClipLibrary().Common_HalftoneIn(), 0.15f);
    const auto material = QdMaterial::Create(this, ShaderStore::AlphaSelfIllum_MultFAlpha(), TextureLibrary().Match());

    if (model.Wipe) {
        CreateWipe(model.WipeColor.value_or(Engine::Color::Black), args.Parent);
        onWiped = model.OnWiped;
    }

    CreateParts(model, material);
    Stack(0, &Part::MeasuredOverlap);
    const Engine::Vector2 size = Bounds().Size();

    // The score is centred on its origin, where every other part hangs from it.
    SetSizeDelta(size);
    Stack(score ? -score->Bounds().Extents.y : 0, &Part::Overlap);

    imgHalfTone = UmpireMessageHalftone::CreateBehind(this, size.y, material);
}

void UmpireMessage::CreateWipe(Engine::Color color, const Ref<IControlContainer>& parent) {
    const Engine::Vector2 screen = DeviceScreen::Instance()->ScreenSizeScaled;
    wipe =
        Panel::Create({.Control = {.Parent = parent,
                                   .Layout = BottomLeft().Offset(-screen.x, -SafeAreaMarginBotScaled()).Size(screen.x, screen.y),
                                   .Name = "Wipe",
                                   .SiblingIndex = 0},
                       .Color = color,
                       .Interactable = true});
}

void UmpireMessage::CreateParts(const Model& model, const Ref<QdMaterial>& material) {
    if (model.DisplayScore) {
        score = UmpireScore::Create({.Parent = this, .Layout = TopCenter(), .Name = "Score"},
                                    {model.P1Score, model.P2Score, model.PointWinner, model.Server}, material);
        AddLine(score, 3, 3);
    }
    if (model.HasPlayerName()) {
        const Text name = VtxStrings::ColorDelineate(model.PlayerName, VtxColors::TextYellow, "");
        AddLine(CreateCropped(LineArgs(this, "lblPlayerName", name, VtxLabelStyles::UmpireXS())), 3, 3);
    }
    if (model.HasTitle()) {
        AddLine(CreateCropped(LineArgs(this, "lblTitle", model.Title, VtxLabelStyles::UmpireL())), 3, 2);
    }

    Engine::Color nextColor = VtxColors::TextYellow;
    if (model.HasMessage1()) {
        nextColor = ColorOfLine(CreateMessage1(model.Message1));
    }
    if (model.HasMessage2()) {
        Label::CreateArgs args = LineArgs(this, "lblMessage2", model.Message2, VtxLabelStyles::UmpireS());
        args.Color = nextColor;
        AddLine(CreateCropped(args), 0, 0);
    }
}

/// Gives each line of the wrapped text a label of its own, so that they can slide in one by one. Returns their number.
int UmpireMessage::CreateMessage1(const Text& message) {
    const auto block = ControlContainer::Create({.Parent = this, .Layout = TopCenter(), .Name = "Message1"});
    parts.push_back({block, 0, 2});

    int count = 0;
    float y = 0;
    for (const Text& line : BreakIntoLines(this, message)) {
        Label::CreateArgs args = LineArgs(block, Format("lblLine{0}", count), line, VtxLabelStyles::UmpireM());
        args.Color = ColorOfLine(count++);

        const auto label = CreateCropped(args);
        label->SetAnchoredPosY(y);
        y -= RoundUp(label->Height()) - 3;
        animatedControls.push_back({label});
    }
    return count;
}

void UmpireMessage::AddLine(const Ref<Control>& line, float measuredOverlap, float overlap) {
    parts.push_back({line, measuredOverlap, overlap});
    animatedControls.push_back({line});
}

void UmpireMessage::Stack(float top, float Part::* overlap) {
    for (const Part& part : parts) {
        part.Control->SetAnchoredPosY(top);
        top = part.Control->LocalBounds().Min().y + part.*overlap;
    }
}

Engine::Bounds UmpireMessage::Bounds() const {
    std::vector<const IBounded*> bounded;
    bounded.reserve(parts.size());
    for (const Part& part : parts) {
        bounded.push_back(part.Control.Get());
    }
    return BoundsHelpers::CreateFrom(bounded);
}

IPromise<> UmpireMessage::AnimateIn() {
    Prepare();
    sfxAnimateIn->Play();
    AnimateInHalftone(true);
    co_await AnimateInControls(true);
    co_await Wait(1);

    AnimateInWipe().Then([this] { onWiped(); });
    co_await AnimateOutControls();
    co_await Promise<>::All(AnimateOutHalftone(), AnimateOutWipe(0.11f));
}

void UmpireMessage::Prepare() {
    for (auto& [control, targetPos] : animatedControls) {
        // A line stops a little short of its place, and drifts through it.
        const Engine::Vector2 place = control->AnchoredPos();
        targetPos = {place.x + 0.05f * (place.x - control->ScreenBounds().Max().x), place.y};

        MoveOffScreenLeft(control);
        control->SetAnchoredPosX(control->AnchoredPosX() - 10);
    }
    imgHalfTone->SetScale({0, 1});
}

void UmpireMessage::AnimateInHalftone(bool withDrift) {
    imgHalfTone->Open(withDrift);
}

IPromise<> UmpireMessage::AnimateInControls(bool withDrift) {
    std::vector<IPromise<>> arrivals;
    arrivals.reserve(animatedControls.size());
    for (const AnimatedControl& line : animatedControls) {
        arrivals.push_back(SlideIn(line, 0.3f + Stagger * arrivals.size(), withDrift));
    }
    return Promise<>::All(arrivals);
}

IPromise<> UmpireMessage::SlideIn(AnimatedControl line, float delay, bool withDrift) {
    co_await line.Control->MoveTo(0.2f, line.TargetPos, {.Delay = delay, .Easing = Ease::OutQuad});

    if (withDrift) {
        MoveOffScreenRight(line.Control, 40);
    }
    if (line.Control == score) {
        score->Wait(0.2f).Then([this] {
            score->UpdateScore();
            score->ShowServeIndicator();
        });
    }
}

IPromise<> UmpireMessage::AnimateOutControls() {
    PlayAudioClip(AudioClipLibrary().Common_HalftoneOut(), {.Volume = 0.3f});

    std::vector<IPromise<>> exits;
    for (const AnimatedControl& line : animatedControls) {
        const std::size_t linesBelow = animatedControls.size() - 1 - exits.size();
        exits.push_back(MoveOffScreenRight(line.Control, 0.3f + Stagger * linesBelow, {.Easing = Ease::InCubic}));
    }
    return Promise<>::All(exits);
}

IPromise<> UmpireMessage::AnimateOutHalftone() {
    return imgHalfTone->Collapse();
}

IPromise<> UmpireMessage::AnimateInWipe() {
    return wipe ? wipe->MoveTo(0.13f, {.x = 0}) : Promise<>::Resolved();
}

IPromise<> UmpireMessage::AnimateOutWipe(float delay) {
    return wipe ? wipe->MoveTo(0.1f, {.x = DeviceScreen::Instance()->ScreenSizeScaled.x}, {.Delay = delay})
                : Promise<>::Resolved();
}

} // namespace Quandrel::Games::Vtx
