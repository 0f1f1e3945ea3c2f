#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"

namespace Quandrel::Games::Vtx {

/// Shows a gain, such as "+50", beside the start of a flock, from where it drifts after it, grows to `endScale` and fades.
void RaisePlusLabel(const Ref<Label>& label, const Text& amount, Engine::Vector2 from, Engine::Vector2 towards, float endScale);

} // namespace Quandrel::Games::Vtx
