#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/Image.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"

namespace Quandrel::Games::Vtx::Screens::PowerPackOpening {

/// The heading of a stage: a halftone band and two lines, all created disabled.
struct StageTitle {
    Ref<Image> Banner;
    Ref<Image> Halftone;
    Ref<Label> FirstLine;
    Ref<Label> SecondLine;
};

/// Unrolls the band, then pops the lines in one after the other.
IPromise<> AnimateTitleIn(StageTitle title);

/// The dark strip that a title stands on, hidden until the title comes in. `y` is its centre, from the top.
Ref<Image> CreateTitleBanner(const Ref<Control>& stage, const Ref<QdTexture>& texture, float y);

} // namespace Quandrel::Games::Vtx::Screens::PowerPackOpening
