/*
 * Assembles the common parts of a popup from plain controls, without keeping any state. A caller
 * makes the header and the content container on the same view, then puts the body and any bands
 * into the content. Stacking follows sibling order, so the order in which children are made
 * matters within each function.
 */
#include "Presentation/Controls/Panels/PopupChrome.h"

#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::PopupChrome {

void CreateHeader(const Ref<Control>& view, const HeaderArgs& args) {
    Image::Create(
        {.Control = {.Parent = view, .Layout = TopLeft(), .Name = "TopBar"}, .Material = args.Material, .Sprite = args.TopBar});
    Image::Create({.Control = {.Parent = view, .Layout = TopLeft().Offset(args.IconOffset.x, args.IconOffset.y), .Name = "icon"},
                   .Material = args.Material,
                   .Sprite = args.Icon});
    Label::Create({.Control = {.Parent = view, .Layout = TopLeft().Offset(96, -17).Width(210), .Name = "title"},
                   .Text = Control::Texts().Get(args.TitleT9nId),
                   .QdStyle = VtxLabelStyles::DisplaySItalic(),
                   .CharacterSpacing = args.TitleSpacing,
                   .Face = {1},
                   .Outline = {VtxColors::StrokeDkGrey, 4}});
    ImageButton::CreateClose(view, {-19, -19}, args.Material, args.CloseButton, args.OnClose);
}

// Sibling index 0 puts the container behind everything the view already holds, so it may be made
// after the header and still lie under it.
Ref<Control> CreateContentContainer(const Ref<Control>& view, float top) {
    return ControlContainer::Create(
        {.Parent = view, .Layout = Fill().Rect(0, top).Pivot_TopLeft(), .Name = "content", .SiblingIndex = 0});
}

void CreateBody(const Ref<Control>& content, const Ref<QdMaterial>& material, const Sprite& tile, const Sprite& bevel) {
    Image::Create(
        {.Control = {.Parent = content, .Layout = BottomLeft(), .Name = "footer"}, .Material = material, .Sprite = bevel});
    // The tile keeps its own width and stops short of the foot by the height of the bevel, so the
    // two never overlap: with content 500 high and a bevel of 40, the tile covers the upper 460.
    Image::Create({.Control = {.Parent = content,
                               .Layout = StretchLeft().Rect(0, 0, tile.Size().x, bevel.Size().y).Pivot_TopLeft(),
                               .Name = "background"},
                   .Material = material,
                   .Sprite = tile});
}

Ref<Control> CreateBand(const ControlArgs& args, const Ref<QdMaterial>& material, const Image9PatchSprites& shade) {
    const auto band = Panel::Create({.Control = args, .Color = QdColor::FromHex("353535")});
    // The shade is the band's first child, so controls that the caller adds to the returned band
    // lie over it.
    Image9Patch::Create({.Control = {.Parent = band, .Layout = Fill(), .Name = "shade"}, .Material = material, .Sprites = shade});
    return band;
}

} // namespace Quandrel::Games::Vtx::PopupChrome
