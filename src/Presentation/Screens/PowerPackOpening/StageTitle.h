#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/Image.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"

namespace Quandrel::Games::Vtx::Screens::PowerPackOpening {

/// The heading of a stage: a halftone band and two lines, all created disabled.
struct StageTitle {
    Ref<Image> Halftone;
    Ref<Label> FirstLine;
    Ref<Label> SecondLine;
};

/// Unrolls the band, then pops the lines in one after the other.
IPromise<> AnimateTitleIn(StageTitle title);

} // namespace Quandrel::Games::Vtx::Screens::PowerPackOpening
