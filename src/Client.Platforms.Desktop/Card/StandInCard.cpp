/*
 * Builds the card in three parts, fills it with content and animates it. `Create` does all of that
 * at once, while `CreatePutAway`, `MakeNextPart` and `PrepareNextText` do it in steps before
 * `ShowAgain`. Both ways end in `Present`, which sets the parent, colours, texts and tweens. A
 * label's index means the same in `LabelArgs`, `TextsOf`, `Labels` and `lettered`, so a change to
 * the order has to be made in all four.
 */
#include "Client.Platforms.Desktop/Card/StandInCard.h"

#include "Engine/Text/Font.h"
#include "Quandrel.Games.Core.Engine/Colors/QdColor.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>

namespace Quandrel::Games::Vtx::Desktop {

namespace {

constexpr Engine::Color Ink = QdColor::FromHex("241A33");
constexpr Engine::Color Violet = QdColor::FromHex("5B4BB8");
constexpr Engine::Color Paper = QdColor::FromHex("F3F0FF");
constexpr Engine::Color Gold = QdColor::FromHex("FFC800");
constexpr Engine::Color Red = QdColor::FromHex("FF2E5B");
constexpr Engine::Color White = Engine::Color::White;

// Taken from the host's duration, so that the bar is full just as `Show` runs out of time.
constexpr float Seconds = static_cast<float>(CardHost::Duration.TotalSeconds());

/// A rounded, outlined shape. Lengths are in canvas units.
struct PlateLook {
    Engine::Color Color;
    float Radius = 0;
    float Lip = 0;
    float Gloss = 0;
    float Rays = 0;
    float Outline = 3;
};

/// The parent holds the plate's material: a control is a scope as it is, where finding the scope of the parent as a container
/// takes a cast across the whole of its classes.
Ref<Panel> AddPlate(const Ref<Control>& parent, ControlArgs control, const PlateLook& look) {
    control.Parent = parent;
    // Made for this plate alone, so that `Present` can recolour the banner and the picture without
    // touching other plates.
    const auto material = QdMaterial::Create(parent, Engine::Shader::Find("Custom/StandIn_Plate"));
    material->SetColor(ShaderProps::Color, look.Color);
    material->SetFloat("_Radius", look.Radius)->SetFloat("_Lip", look.Lip)->SetFloat("_Outline", look.Outline);
    material->SetFloat("_Gloss", look.Gloss)->SetFloat("_Rays", look.Rays);
    return Panel::Create({.Control = std::move(control), .Interactable = true, .Material = material});
}

/// Empty until the card is presented.
Label::CreateArgs Lettering(const ControlArgs& control, float size, Engine::Color color = White) {
    // The size is the upper limit and half of it the lower: a headline of 36 may shrink to 18.
    return {.Control = control,
            .Alignment = {HorizontalTextAlignment::Center, VerticalTextAlignment::Capline},
            .AutoSizing = true, // A longer word of another language shrinks to the plate rather than past it.
            .Color = color,
            .FontSize = size,
            .FontSizeMax = size,
            .FontSizeMin = size / 2,
            .ForceFont = Engine::Font::Load("Fonts/Saira-Black SDF"),
            .Outline = {Ink, 6},
            .Style = FontStyleFlags::Italic | FontStyleFlags::UpperCase};
}

/// That label of `StandInCard::Labels`, without its parent: the title on the banner, the headline and caption on the
/// picture, and the note below it.
Label::CreateArgs LabelArgs(std::size_t label) {
    // Any index above 2 gives the note, which wraps over several lines at a fixed size instead of
    // shrinking.
    switch (label) {
    case 0: return Lettering({.Layout = Fill().Rect(0, 0, 0, 5), .Name = "title"}, 24);
    case 1: return Lettering({.Layout = BottomCenter().Offset(0, 44).Size(280, 50), .Name = "headline"}, 36);
    case 2: return Lettering({.Layout = BottomCenter().Offset(0, 16).Size(280, 28), .Name = "caption"}, 18, Gold);
    default:
        return {.Control = {.Layout = TopCenter().Offset(0, -306).Size(286, 62), .Name = "note"},
                .Alignment = TextAlignment::MiddleCenter,
                .Color = Ink,
                .FontSize = 17,
                .ForceFont = Engine::Font::Load("Fonts/Jost-SemiBold SDF"),
                .LineSpacing = 22,
                .WordWrapping = true};
    }
}

// The parent is added only here, because `ShapeAhead` uses the same arguments without having a
// card.
Ref<Label> AddLabel(std::size_t label, const Ref<Control>& parent) {
    Label::CreateArgs args = LabelArgs(label);
    args.Control.Parent = parent;
    return Label::Create(args);
}

} // namespace

Ref<StandInCard> StandInCard::Create(Engine::SceneObject& parent, const CardContent& content) {
    auto card = Made();
    card->Present(parent, content);
    return card;
}

Ref<StandInCard> StandInCard::CreatePutAway() {
    // The card starts with `shown` false and a count of 0, so the host can tell it from one that
    // has been presented.
    auto card = View::Create<StandInCard>({.Control = {.Name = "standInCard"}, .Interactive = true, .Visible = true});
    card->MakeNextPart();
    card->Disable();
    return card;
}

Ref<StandInCard> StandInCard::Made() {
    auto card = View::Create<StandInCard>({.Control = {.Name = "standInCard"}, .Interactive = true, .Visible = true});
    while (card->MakeNextPart()) {
    }
    return card;
}

// The order matters: the picture and the footer are put on `sheet`, which `AddSheet` sets.
// `partsMade` goes from 0 to 3 and stays there, after which each call returns false and adds
// nothing.
bool StandInCard::MakeNextPart() {
    switch (partsMade) {
    case 0: AddSheet(); break;
    case 1: AddPicture(); break;
    case 2: AddFooter(); break;
    default: return false;
    }
    ++partsMade;
    return true;
}

void StandInCard::ShowAgain(Engine::SceneObject& parent, const CardContent& content) {
    // `Present` uses the labels, materials, ball and bar of all three parts, so a half-made card
    // is finished first.
    while (MakeNextPart()) {
    }
    // A tap completed the old source for good. Without a new one, `Closed` would give a finished
    // task and the card would end as soon as it was shown.
    closed = {};
    Enable();
    // Back to the scale that `AddSheet` gives, from which `Present` grows it to 1. The ball and
    // the bar likewise go back to where they were built, rather than staying where the last
    // showing left them.
    sheet->SetScaleF(0.8f);
    ball->SetAnchoredPos(ballStart);
    bar->SetWidth(barStart);
    Present(parent, content);
}

void StandInCard::PutAway() {
    shown = false;
    // These are the three controls that `Present` animates. When the close button ends a card,
    // their tweens still have time to run.
    for (const Ref<Panel>& animated : {sheet, ball, bar}) {
        animated->DestroyAllTweens();
    }
    Disable();
    // Out of the tree, where it would count among the siblings of what is lifted out of its parent and put back by index.
    Owner().SetParent(nullptr);
}

bool StandInCard::PrepareNextText(const CardContent& content) {
    // Put away, it shows them only once presented. Their rectangles are their plates', which keep their size wherever the
    // card goes, so that they stay laid out.
    const auto texts = TextsOf(content);
    // Stops at the first text that differs, so a call lays out one text at most. If only the
    // caption is new, the first call gives it and returns true, and the second returns false.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (lettered[i] != *texts[i]) {
            Letter(i, *texts[i]);
            // Asked for only to have the text laid out now; the bounds themselves are not needed.
            Labels()[i]->TextBounds();
            return true;
        }
    }
    return false;
}

void StandInCard::ShapeAhead(std::size_t label, const std::string& text) {
    // Starts from the arguments that `AddLabel` uses, so that font, size and style match those of
    // the real label.
    Label::CreateArgs args = LabelArgs(label);
    args.Text = text;
    Label::PrepareText(args);
}

std::array<const std::string*, 4> StandInCard::TextsOf(const CardContent& content) {
    // The pointers lead into `content`, which has to outlive the array.
    return {&content.Title, &content.Headline, &content.Caption, &content.Note};
}

void StandInCard::Letter(std::size_t label, const std::string& text) {
    // Label and `lettered` change together, since `PrepareNextText` trusts `lettered` to say what
    // is on the card. An index above 3 throws.
    Labels().at(label)->SetFormattedText(text);
    lettered.at(label) = text;
}

void StandInCard::Present(Engine::SceneObject& parent, const CardContent& content) {
    shown = true;
    // A timer that the host started at an earlier putting away sees the new count and leaves the
    // card alone.
    ++shows;
    // Where a card made anew would be: laid out in its parent once built, over all that is there.
    Owner().SetParent(&parent, false);
    bannerMaterial->SetColor(ShaderProps::Color, content.Accent);
    pictureMaterial->SetColor(ShaderProps::Color, content.Accent);
    const auto texts = TextsOf(content);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        Letter(i, *texts[i]);
    }

    // `OutBack` overshoots the full size a little before it settles, which makes the sheet pop in.
    sheet->ScaleTo(0.25f, 1.0f, {.Easing = Ease::OutBack});
    const auto bounce = [ball = ball.Get()](const TweenStep<float>& step) {
        // The step runs from 0 to 4 and the absolute sine makes an arch of each whole number, so
        // the ball bounces four times, half a second each. At 0.5 the height is 1 and the ball is
        // at (62, 86); at 1 it is back at (14, 44).
        const float height = std::abs(std::sin(step.Value * std::numbers::pi_v<float>));
        ball->SetAnchoredPos({14 + 48 * height, 44 + 42 * height});
    };
    ball->Tween(Seconds, bounce, 0, 4, {.Easing = Ease::Linear});
    const auto fill = [bar = bar.Get()](const TweenStep<float>& step) { bar->SetWidth(step.Value); };
    // Linear, so that the width reads as time: from 26 to 286 over two seconds, it is 156 after
    // one.
    bar->Tween(Seconds, fill, barStart, barEnd, {.Easing = Ease::Linear});
}

void StandInCard::AddSheet() {
    // The texts and the accent are the content's, which `Present` gives them.
    AddPlate(this, {.Layout = Fill().Rect(-4, -4, -4, -4), .Name = "backdrop"}, {.Color = Violet, .Rays = 0.07f, .Outline = 0});

    sheet = AddPlate(this, {.Layout = MiddleCenter().Size(330, 440), .Name = "sheet", .ScaleF = 0.8f},
                     {.Color = Paper, .Radius = 22, .Lip = 9});

    const auto banner = AddPlate(sheet, {.Layout = TopCenter().Offset(0, 14).Size(350, 66), .Name = "banner"},
                                 {.Color = White, .Radius = 16, .Lip = 7, .Gloss = 0.22f});
    // Kept for `Present`, which replaces the white with the content's accent.
    bannerMaterial = banner->Material();
    title = AddLabel(0, banner);
}

void StandInCard::AddFooter() {
    // The note is label 3 but is made here, after the picture's labels 1 and 2, so it is null
    // until the last part is made.
    note = AddLabel(3, sheet);
    AddTimeBar(sheet);
    AddCloseButton(sheet);
}

void StandInCard::AddPicture() {
    const auto picture = AddPlate(sheet, {.Layout = TopCenter().Offset(0, -70).Size(290, 228), .Name = "picture"},
                                  {.Color = White, .Radius = 14, .Rays = 0.2f});
    pictureMaterial = picture->Material();
    headline = AddLabel(1, picture);
    caption = AddLabel(2, picture);

    // A bare container that carries the rotation, so that handle and blade are placed upright and
    // turn as one.
    const auto bat =
        ControlContainer::Create({.Parent = picture, .Layout = MiddleCenter().Offset(-6, 36), .Name = "bat", .RotationZ = -58});
    AddPlate(bat, {.Layout = MiddleCenter().Offset(0, -52).Size(24, 56), .Name = "handle"},
             {.Color = Gold, .Radius = 8, .Lip = 6});
    // A radius of half the side makes the square plate a circle, as it does for the ball and the
    // close button.
    AddPlate(bat, {.Layout = MiddleCenter().Size(84, 84), .Name = "blade"},
             {.Color = Red, .Radius = 42, .Lip = 8, .Gloss = 0.12f});

    ball = AddPlate(picture, {.Layout = MiddleCenter().Offset(22, 50).Size(32, 32), .Name = "ball"},
                    {.Color = White, .Radius = 16, .Lip = 5});
    // Read back from the control, so that `ShowAgain` needs no copy of the layout's numbers.
    ballStart = ball->AnchoredPos();
}

void StandInCard::AddTimeBar(const Ref<Control>& sheet) {
    const auto track =
        AddPlate(sheet, {.Layout = BottomCenter().Offset(0, 32).Size(286, 26), .Name = "time"}, {.Color = Ink, .Radius = 13});
    // Held at the left, so that a growing width fills the track to the right. It starts as wide as
    // it is high, a full circle at radius 13.
    bar = AddPlate(track, {.Layout = MiddleLeft().Size(26, 26), .Name = "bar"},
                   {.Color = Gold, .Radius = 13, .Lip = 4, .Gloss = 0.35f});
    barStart = bar->Width();
    // The track's width, so resizing the track also changes how far the bar fills.
    barEnd = track->Width();
}

void StandInCard::AddCloseButton(const Ref<Control>& sheet) {
    const auto button = AddPlate(sheet, {.Layout = TopRight().Offset(20, 40).Size(46, 46), .Name = "close"},
                                 {.Color = Red, .Radius = 23, .Lip = 5});
    // Two flat strokes turned 45 degrees either way cross to form the X.
    for (const float angle : {45.0f, -45.0f}) {
        AddPlate(button, {.Layout = MiddleCenter().Offset(0, 1).Size(24, 6), .Name = "stroke", .RotationZ = angle},
                 {.Color = White, .Radius = 3, .Outline = 0});
    }
    // A second tap finds the source completed and changes nothing. `closed` is looked up at the
    // tap, so after `ShowAgain` the same handler completes the new source.
    button->Tapped().Add(this, [this] { closed.TrySetResult(); });
}

} // namespace Quandrel::Games::Vtx::Desktop
