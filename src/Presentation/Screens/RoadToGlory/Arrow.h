#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/Image.h"

namespace Quandrel::Games::Vtx::Screens::RoadToGlory {

/// Points up the road. It is the left half, and its mirror image hangs on its right edge.
class Arrow final : public Image {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
    };

    static Ref<Arrow> Create(const CreateArgs& args);
};

} // namespace Quandrel::Games::Vtx::Screens::RoadToGlory
