#pragma once

#include "Engine/Math/Color.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

namespace Quandrel::Games::Vtx {

/// The heading of an event's popup: a small line over a large one, with their tops at `y1` and `y2`.
void CreateEventTitle(const Ref<Control>& parent, const Text& title, Engine::Color highlight, float y1, float y2);

} // namespace Quandrel::Games::Vtx
