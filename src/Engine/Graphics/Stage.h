#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Graphic.h"

#include <vector>

namespace Quandrel::Engine {

/// What is running outside the canvases at this moment; valid until the scene next finishes its destruction.
struct Stage {
    std::vector<Camera*> Cameras;      ///< In drawing order.
    std::vector<Canvas*> RootCanvases; ///< Those fitted to a running camera, in drawing order.
    std::vector<Graphic*> WorldGraphics;

    /// Gathered into the vectors of `room`, whatever they held, so that a survey each frame need not allocate.
    static Stage Survey(Stage room = {});
    /// Those of `Survey` alone, found without asking every object of the world for its graphics and cameras.
    static std::vector<Canvas*> RootCanvasesNow();
};

/// The canvas on the object itself, running or not.
Canvas* CanvasOn(const SceneObject& object);

} // namespace Quandrel::Engine
