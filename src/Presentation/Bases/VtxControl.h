#pragma once

#include "Presentation/Bases/Catalogues.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"

namespace Quandrel::Games::Vtx {

/// The base of the game's own controls: a control with the catalogues at hand.
class VtxControl : public Control, protected Catalogues {
protected:
    VtxControl() = default;
};

} // namespace Quandrel::Games::Vtx
