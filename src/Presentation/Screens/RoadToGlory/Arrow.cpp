/*
 * Builds the arrow from one sprite placed twice, and returns the left copy as the arrow itself.
 */
#include "Presentation/Screens/RoadToGlory/Arrow.h"

#include "Presentation/Atlases/RoadToGlory.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::RoadToGlory {

Ref<Arrow> Arrow::Create(const CreateArgs& args) {
    const Sprite half = Atlases::RoadToGlory::Instance.Road_Arrow_Large();
    auto arrow = Image::Create<Arrow>({.Control = args.Control, .Material = args.Material, .Sprite = half});
    // Its bottom left corner sits on the parent's bottom right one, so the flopped copy continues
    // the left half.
    Image::Create({.Control = {.Parent = arrow, .Layout = BottomRight().Pivot_BottomLeft(), .Name = "arrow"},
                   .Flop = true,
                   .Material = args.Material,
                   .Sprite = half});
    return arrow;
}

} // namespace Quandrel::Games::Vtx::Screens::RoadToGlory
