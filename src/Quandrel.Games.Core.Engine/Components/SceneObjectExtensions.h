#pragma once

#include "Engine/Math/Vectors.h"
#include "Engine/Scene/SceneObject.h"

namespace Quandrel::Games {

/// Where an object of a canvas is on the screen, in pixels from the bottom left.
Engine::Vector2 ScreenPosOf(const Engine::SceneObject& object);

} // namespace Quandrel::Games
