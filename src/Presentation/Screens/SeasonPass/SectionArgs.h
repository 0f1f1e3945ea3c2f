#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

class SeasonPassPresenter;

/// What the tabs of the season pass, and their rows, are created with.
struct SectionArgs {
    ControlArgs Control;
    Ref<QdMaterial> Material;
    Ref<SeasonPassPresenter> Presenter;
};

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
