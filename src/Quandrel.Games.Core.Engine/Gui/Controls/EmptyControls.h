#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"

#include <string>

namespace Quandrel::Games {

/// Groups other controls.
class ControlContainer : public Control {
public:
    static Ref<ControlContainer> Create(const ControlArgs& args);
};

/// Takes touches over its rectangle without drawing anything.
class Hotspot : public Control {
public:
    static Ref<Hotspot> Create(const ControlArgs& args);
};

/// Stands in a view's field for a control that is not wanted.
class NullControl : public Control {
public:
    static Ref<NullControl> Create(const Ref<IControlContainer>& parent, std::string name = "NullControl");
};

} // namespace Quandrel::Games
