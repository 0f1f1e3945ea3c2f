#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Collider.h"
#include "Quandrel.Games.Core.Engine/IO/Touch/TouchInfo.h"
#include "Quandrel.Games.Core.Engine/Screen/Layer.h"

namespace Quandrel::Games {

/// Finds the prop under a finger, by a ray along +z from the camera's plane.
class TouchDetector final : public virtual Object {
public:
    bool Enabled = true;

    /// `zdepth` is the length of the ray.
    TouchDetector(Ref<Engine::Camera> camera, float screenToDeviceRatio, LayerMask layerMask, int zdepth);

    TouchInfo TryTouchAt(Engine::Vector2 devicePos) const;
    Engine::Ray CreateRay(Engine::Vector2 position) const;

private:
    Ref<Engine::Camera> camera;
    LayerMask layerMask;
    float screenToDeviceRatio;
    int zdepth;
};

using ITouchDetector = TouchDetector;

} // namespace Quandrel::Games
