/*
 * Builds a three-slice picture whose middle stretches: width first, then material and graphic,
 * then the sprites, which need the graphic to be there.
 */
#include "Quandrel.Games.Core.Engine/Gui/Controls/Image3Patch.h"

namespace Quandrel::Games {

Ref<Image3Patch> Image3Patch::Create(const CreateArgs& args) {
    auto image = Control::Create<Image3Patch>(args.Control);
    // A width in the layout wins, and `Width` is then ignored.
    if (args.Width && !args.Control.LayoutOrDefault().Width()) {
        image->SetWidth(*args.Width);
    }

    const Ref<QdMaterial> material = args.Material ? args.Material : image->CreateMaterial(nullptr, args.Texture);
    image->renderer = image->AddGraphic<ThreeSliceGraphic>(material, args.Interactable, ThreeSliceGraphic::Stretch::Center);
    image->SetSprites(args.Sprites);
    if (args.FadesAlone) {
        image->FadeAlone();
    }
    return image;
}

} // namespace Quandrel::Games
