#pragma once

#include "Quandrel.Games.Core.Engine/Animation/Ease.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"

namespace Quandrel::Games::Vtx {

struct SlideInOptions {
    float Time = 0.25f;
    float Delay = 0;
    Ease::Function Easing = Ease::OutQuad;
};

/// Shows a control and brings it from beyond that edge of the screen to where it was laid out.
IPromise<> SlideInFromLeft(const Ref<Control>& control, SlideInOptions options = {});
IPromise<> SlideInFromRight(const Ref<Control>& control, SlideInOptions options = {});

} // namespace Quandrel::Games::Vtx
