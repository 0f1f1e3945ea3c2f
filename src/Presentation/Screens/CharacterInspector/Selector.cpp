/*
 * Builds a control that starts out as one of two things: the "selected" lasso, when the character
 * is selected already, or a button. Tapping the button swaps it for the lasso and then passes the
 * choice to the caller's callback. No code here swaps them back.
 */
#include "Presentation/Screens/CharacterInspector/Selector.h"

#include "Presentation/Atlases/CharacterInspector.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/CharacterInspector/CharacterInspector_TabContent.h"

namespace Quandrel::Games::Vtx::Screens::CharacterInspector {

Ref<Selector> Selector::Create(const CreateArgs& args) {
    auto selector = Control::Create<Selector>(args.Control);
    selector->SetSizeDelta({110, 53});
    // Made in both cases, though disabled when not selected, so that a tap has only to enable it.
    selector->selected = CreateSelectedLasso(
        {.Parent = selector, .Enabled = args.IsSelected, .Layout = TopLeft(), .Name = "selected"}, args.Material);

    // For a character already selected, `button` stays null.
    if (!args.IsSelected) {
        selector->CreateButton(args);
    }
    return selector;
}

void Selector::CreateButton(const CreateArgs& args) {
    button = Image3Patch::Create({.Control = {.Parent = this,
                                              .Layout = TopLeft().Pivot_MiddleCenter().Offset(52.5f, -30).Size(123, 52),
                                              .Name = "button",
                                              .TapAudioClip = AudioClipLibrary().CharacterInspector_Select()},
                                  .Interactable = true,
                                  .Material = args.Material,
                                  .Sprites = Atlases::CharacterInspector::Instance.Button_Enabled()});
    ScaleOnTap(button, {.Scale = 1.05f});

    Label::Create({.Control = {.Parent = button, .Layout = TopLeft().Offset(8, -5).Size(102, 38), .Name = "text"},
                   .Text = Texts().Get("general.actions.select"),
                   .QdStyle = VtxLabelStyles::DisplayXXS(),
                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                   .VerticalAlignment = VerticalTextAlignment::Middle});

    // `onSelect` is a copy, because `args` may be gone by the time of the tap. The swap comes
    // first, so the button is already disabled when the callback runs.
    button->Tapped().Add(this, [this, onSelect = args.OnSelect] {
        button->Disable();
        selected->Enable();
        onSelect();
    });
}

} // namespace Quandrel::Games::Vtx::Screens::CharacterInspector
