/*
 * Creates the controls that have no graphic of their own; each goes through `Control::Create` with
 * its own type.
 */
#include "Quandrel.Games.Core.Engine/Gui/Controls/EmptyControls.h"

#include <utility>

namespace Quandrel::Games {

Ref<ControlContainer> ControlContainer::Create(const ControlArgs& args) {
    return Control::Create<ControlContainer>(args);
}

Ref<Hotspot> Hotspot::Create(const ControlArgs& args) {
    auto hotspot = Control::Create<Hotspot>(args);
    // With no graphic to be the pointer's target, it must be made interactable itself.
    hotspot->MakeInteractable();
    return hotspot;
}

Ref<NullControl> NullControl::Create(const Ref<IControlContainer>& parent, std::string name) {
    return Control::Create<NullControl>({.Parent = parent, .Name = std::move(name)});
}

} // namespace Quandrel::Games
