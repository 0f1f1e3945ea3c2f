/*
 * Builds one tab as a touchable image with its caption inside, then swaps the picture and the
 * strength of the caption as the tab gains or loses focus. Create runs Build, which keeps both
 * sprites for the later swaps. Blur and Focus use the image and label that Build makes, so neither
 * may be called before it.
 */
#include "Presentation/Screens/Leaderboards/Leaderboards_TabHeader.h"

#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::Leaderboards {

Ref<Leaderboards_TabHeader> Leaderboards_TabHeader::Create(const CreateArgs& args) {
    auto header = Control::Create<Leaderboards_TabHeader>(args.Control);
    header->Build(args);
    return header;
}

void Leaderboards_TabHeader::Build(const CreateArgs& args) {
    off = args.Off;
    on = args.On;
    // The size comes from the off sprite alone; Focus changes the picture without setting it
    // again.
    SetSizeDelta(off.Size());

    // Starts with the off picture but a caption at full strength, a mix that lasts until the first
    // Blur or Focus.
    content = Image::Create(
        {.Control = {.Parent = this, .Name = "tab"}, .Interactable = true, .Material = args.Material, .Sprite = off});
    label = Label::Create({.Control = {.Parent = content, .Layout = BottomCenter().Offset(0, -6), .Name = Name() + "Text"},
                           .Text = args.Title,
                           .QdStyle = VtxLabelStyles::HeadingXL(),
                           .CharacterSpacing = -1.6f,
                           .Color = VtxColors::TextWhite,
                           .Face = {0.9f},
                           .HorizontalAlignment = HorizontalTextAlignment::Center,
                           .MaxWidth = 98,
                           .Outline = {VtxColors::StrokeBlack, 3.9f},
                           .VerticalAlignment = VerticalTextAlignment::Baseline});
}

void Leaderboards_TabHeader::Blur() {
    content->SetSprite(off);
    label->SetAlpha(0.6f);
    label->SetOutlineColor(VtxColors::StrokeBlack_50);
}

void Leaderboards_TabHeader::Focus() {
    content->SetSprite(on);
    label->SetAlpha(1);
    label->SetOutlineColor(VtxColors::StrokeBlack);
}

} // namespace Quandrel::Games::Vtx::Screens::Leaderboards
