/*
 * Builds the standard button and keeps its look and its touch state in step. Text arguments pass
 * through the style helpers, which fill in what the caller left unset, and then through LabelArgs,
 * which turns them into the label's own arguments. Touch hangs on a separate InvisiGraphic
 * component, and the background shows one of two materials to match its state. Build sets up both
 * materials and the background before its first ApplyInteractable, which needs them.
 */
#include "Presentation/Controls/Buttons/Button.h"

#include "Presentation/Gui.h"

#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

// White lettering needs an edge to be read on the pale buttons.
constexpr Engine::Color OutlineColor = QdColor::FromHex("241A33");
constexpr float OutlineRoom = 1.2f; // dilation that makes up for what the outline covers

ButtonLabelArgs Centred(ButtonLabelArgs args, const LabelStyle& style) {
    // A style counts as chosen only if it has a font. One without a font is replaced whole, along
    // with anything else set in it.
    if (!args.QdStyle.Font) {
        args.QdStyle = style;
    }
    args.HorizontalAlignment = args.HorizontalAlignment.value_or(HorizontalTextAlignment::Center);
    args.VerticalAlignment = args.VerticalAlignment.value_or(VerticalTextAlignment::Middle);
    args.WordWrapping = args.WordWrapping.value_or(true);
    return args;
}

} // namespace

void SwellOnTap(const Ref<Control>& control) {
    ScaleOnTap(control, {.Scale = 1.03f});
}

Ref<Button> Button::Create(const CreateArgs& args) {
    auto button = Control::Create<Button>(args.Control);
    button->Build(args);
    return button;
}

ButtonLabelArgs Button::DisplayXXS(LabelCreateArgs args) {
    args.LineSpacing = args.LineSpacing.value_or(-4);
    return Centred(std::move(args), VtxLabelStyles::DisplayXXS());
}

ButtonLabelArgs Button::DisplayM(LabelCreateArgs args) {
    args.Face.Dilate = args.Face.Dilate.value_or(0);
    return Centred(std::move(args), VtxLabelStyles::DisplayM());
}

ButtonLabelArgs Button::CreateText_DisplayXXS(Text text, LabelCreateArgs options) {
    options.Text = std::move(text);
    // Goes straight to Centred, because DisplayXXS would fill in its line spacing of -4.
    return Centred(std::move(options), VtxLabelStyles::DisplayXXS());
}

ButtonLabelArgs Button::CreateText_DisplayM(Text text, bool wordWrapping) {
    return DisplayM({.Text = std::move(text), .WordWrapping = wordWrapping});
}

void Button::Build(const CreateArgs& args) {
    alpha = args.Alpha;
    if (args.Width) {
        SetWidth(*args.Width);
    }
    SetHeight(args.Sprites.Left.Size().y);

    enabledMat = args.Material;
    // The grey material takes the same texture, so the sprites still fit when the two are swapped.
    disabledMat = QdMaterial::Create(this, ShaderStore::AlphaSelfIllum_Monochrome_MultFAlpha(), enabledMat->MainTexture());

    background = Image3Patch::Create({.Control = {.Parent = this, .Layout = StretchTop(), .Name = "background"},
                                      .Material = enabledMat,
                                      .Sprites = args.Sprites});
    CreateLabel(args.Text);

    // Called directly because SetInteractable would find no graphic yet, take the button as
    // already off and skip the greying when MakeInteractable is false.
    ApplyInteractable(args.MakeInteractable);
    if (args.ScaleOnTap) {
        SwellOnTap(this);
    }
}

Label::CreateArgs Button::LabelArgs(const LabelCreateArgs& args) {
    auto face = args.Face;
    // An unset dilation becomes 1.2, and a caller's 0.5 becomes 1.7.
    face.Dilate = face.Dilate.value_or(0) + OutlineRoom;
    return {.Control = {.Layout = args.Layout.value_or(StretchMiddle().Rect(args.Layout_Left, 3, args.Layout_Right, 40)),
                        .Name = "text"},
            .Text = args.Text,
            .QdStyle = args.QdStyle,
            .Alpha = args.Alpha,
            .Color = args.Color,
            .Face = face,
            .HorizontalAlignment = args.HorizontalAlignment,
            .LineSpacing = args.LineSpacing,
            .Outline = {OutlineColor, 3},
            .VerticalAlignment = args.VerticalAlignment,
            .WordWrapping = args.WordWrapping};
}

void Button::CreateLabel(const LabelCreateArgs& args) {
    Label::CreateArgs labelArgs = LabelArgs(args);
    // LabelArgs is static and knows no parent, so it has to be set before the label is made.
    labelArgs.Control.Parent = this;
    label = Label::Create(labelArgs);
}

void Button::SetAlpha(float value) {
    alpha = value;
    background->SetAlpha(value);
    label->SetAlpha(value);
}

bool Button::Interactable() const {
    return invisiGraphic && invisiGraphic->IsSwitchedOn();
}

void Button::SetInteractable(bool interactable) {
    if (interactable != Interactable()) {
        ApplyInteractable(interactable);
    }
}

void Button::ApplyInteractable(bool interactable) {
    // The graphic is made on first need, and again if the button is switched on after
    // FreezeAsGraphic.
    if (!invisiGraphic) {
        invisiGraphic = AddComponent<InvisiGraphic>();
    }
    invisiGraphic->SetSwitchedOn(interactable);
    background->SetMaterial(interactable ? enabledMat : disabledMat);
}

void Button::SetMaterial(Ref<QdMaterial> material) {
    background->SetMaterial(std::move(material));
}

void Button::FreezeAsGraphic() {
    // The background's material is left alone, so the look stays. With the reference cleared,
    // Interactable gives false and a later SetInteractable(false) changes nothing.
    if (invisiGraphic) {
        std::exchange(invisiGraphic, nullptr)->Destroy();
    }
}

} // namespace Quandrel::Games::Vtx
