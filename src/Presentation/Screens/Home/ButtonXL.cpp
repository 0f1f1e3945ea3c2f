/*
 * Assembles the button from a stretched three-part background and a label on top, and then makes
 * it respond to taps. Callers attach their own tap handlers to the returned control.
 */
#include "Presentation/Screens/Home/ButtonXL.h"

#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::Home {

Ref<ButtonXL> ButtonXL::Create(const CreateArgs& args) {
    auto button = Control::Create<ButtonXL>(args.Control);
    // Only the width is the caller's choice. The height is that of the left sprite, so the art
    // isn't stretched vertically.
    button->SetSizeDelta({args.Width, args.Sprites.Left.Size().y});

    Image3Patch::Create({.Control = {.Parent = button, .Layout = StretchTop(), .Name = "background"},
                         .Material = args.Material,
                         .Sprites = args.Sprites});
    Label::Create({.Control = {.Parent = button, .Layout = StretchMiddle().Rect(4, 3, 8, 31), .Name = "text"},
                   .Text = args.Text,
                   .QdStyle = VtxLabelStyles::HeadingXL(),
                   .Alignment = TextAlignment::MiddleCenter,
                   .Face = {0.58f},
                   .Outline = {QdColor::FromHex("80034B"), 4}});

    button->MakeInteractable();
    SwellOnTap(button);
    return button;
}

} // namespace Quandrel::Games::Vtx::Screens::Home
