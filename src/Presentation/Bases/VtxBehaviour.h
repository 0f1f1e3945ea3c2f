#pragma once

#include "Presentation/Bases/Catalogues.h"
#include "Quandrel.Games.Core.Engine/Components/QdBehaviour.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"
#include "Quandrel.Games.Core.Engine/Screen/DeviceScreen.h"

namespace Quandrel::Games::Vtx {

/// The base for a scene component that is neither control nor prop. It shares the services that the controls were given.
class VtxBehaviour : public QdBehaviour, protected Catalogues {
protected:
    VtxBehaviour() = default;

    static const Games::DeviceScreen& DeviceScreen() { return *Games::DeviceScreen::Instance(); }
    static Games::TextProvider& TextProvider() { return Control::Texts(); }
};

} // namespace Quandrel::Games::Vtx
