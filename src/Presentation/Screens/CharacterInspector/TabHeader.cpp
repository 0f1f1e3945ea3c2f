/*
 * Builds a tab from a background, an icon and, on request, a sale ribbon. The background both
 * shows the state of the tab and takes its taps, so `Show` changes its sprite and its
 * interactability together.
 */
#include "Presentation/Screens/CharacterInspector/TabHeader.h"

#include "Presentation/Atlases/CharacterInspector.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/CharacterInspector/SaleRibbon.h"

namespace Quandrel::Games::Vtx::Screens::CharacterInspector {

Ref<TabHeader> TabHeader::Create(const CreateArgs& args) {
    auto header = Control::Create<TabHeader>(args.Control);
    header->Build(args);
    return header;
}

void TabHeader::Build(const CreateArgs& args) {
    off = args.Off;
    on = args.On;
    // The size comes from the `On` sprite and stays the same when `Show` puts in the other one.
    SetSizeDelta(on.Size());

    // This first state, lit and open to taps, lasts until the first `Focus` or `Blur`.
    image = Image::Create(
        {.Control = {.Parent = this, .Name = "background"}, .Interactable = true, .Material = args.Material, .Sprite = on});
    Image::Create({.Control = {.Parent = this, .Layout = MiddleCenter().Offset(0, args.IconY), .Name = "icon"},
                   .Material = args.Material,
                   .Sprite = args.Icon});

    if (args.ShowSaleRibbon) {
        saleRibbon = SaleRibbon::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(-4, 4), .Name = "saleRibbon"},
                                         .Material = args.Material,
                                         .Sprites = &Atlases::CharacterInspector::Instance});
    }
}

void TabHeader::Show(const Sprite& sprite, bool isInteractable) {
    image->SetSprite(sprite);
    image->SetInteractable(isInteractable);
}

void TabHeader::HideSaleRibbon() {
    // Null when the tab was created without a ribbon, in which case there is nothing to hide.
    if (saleRibbon) {
        saleRibbon->Disable();
    }
}

} // namespace Quandrel::Games::Vtx::Screens::CharacterInspector
