/*
 * Builds a nine-slice picture, refusing arguments that give it nothing to draw before any control
 * is made.
 */
#include "Quandrel.Games.Core.Engine/Gui/Controls/Image9Patch.h"

#include "Quandrel.Core/Errors/Exceptions.h"

#include <glm/common.hpp>

namespace Quandrel::Games {

Ref<Image9Patch> Image9Patch::Create(const CreateArgs& args) {
    if (!args.Material && !args.Texture) {
        throw QdInvalidOperationException("Image9Patch requires either a Texture or a Material be passed in its creation args.");
    }

    auto image = Control::Create<Image9Patch>(args.Control);
    image->renderer =
        image->AddGraphic<NineSliceGraphic>(args.Material ? args.Material : image->CreateMaterial(nullptr, args.Texture), true);
    image->SetSprites(args.Sprites);
    if (!args.Control.LayoutOrDefault().Anchor.IsStretched()) {
        // Must follow `SetSprites`, as the least size comes from the graphic. Each axis is raised
        // by itself: 20 by 100 with a least size of 32 by 32 becomes 32 by 100.
        image->SetSizeDelta(glm::max(args.Size.value_or(image->SizeDelta()), image->MinSize()));
    }
    return image;
}

} // namespace Quandrel::Games
