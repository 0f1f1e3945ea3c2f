#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Graphic.h"

#include <cstdint>
#include <vector>

namespace Quandrel::Engine {

/// What is running outside the canvases at this moment; valid until the scene next finishes its destruction.
struct Stage {
    std::vector<Camera*> Cameras;      ///< In drawing order.
    std::vector<Canvas*> RootCanvases; ///< Those fitted to a running camera, in drawing order.
    std::vector<Graphic*> WorldGraphics;
    /// The scene's arrangement when it was surveyed, and the orders of the cameras and then of the canvases' cameras.
    std::uint64_t Arrangement = 0;
    std::vector<int> Orders;

    /// Gathered into the vectors of `room`, whatever they held, so that a survey each frame need not allocate. A room
    /// surveyed since the scene was last rearranged, with its cameras in the orders that they had, is handed back as it is:
    /// the stage mostly stays as it is for many frames.
    static Stage Survey(Stage room);
    static Stage Survey();
    /// Those of `Survey` alone, found without asking every object of the world for its graphics and cameras.
    static std::vector<Canvas*> RootCanvasesNow();
};

/// The canvas on the object itself, running or not.
Canvas* CanvasOn(const SceneObject& object);

} // namespace Quandrel::Engine
