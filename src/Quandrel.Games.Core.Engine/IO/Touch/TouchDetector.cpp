/*
 * Scales a device position to screen units and casts a ray from there to find the instance it
 * meets.
 */
#include "Quandrel.Games.Core.Engine/IO/Touch/TouchDetector.h"

#include "Quandrel.Games.Core.Engine/Geometry/Conversions.h"

#include <utility>

namespace Quandrel::Games {

TouchDetector::TouchDetector(Ref<Engine::Camera> camera, float screenToDeviceRatio, LayerMask layerMask, int zdepth)
    : camera(std::move(camera)), layerMask(layerMask), screenToDeviceRatio(screenToDeviceRatio), zdepth(zdepth) {}

TouchInfo TouchDetector::TryTouchAt(Engine::Vector2 devicePos) const {
    // With a ratio of 0.5, (300, 600) becomes (150, 300).
    const Engine::Vector2 screenPos = devicePos * screenToDeviceRatio;
    const std::optional<Engine::RayHit> hit = Engine::CastRay(CreateRay(screenPos), static_cast<float>(zdepth), layerMask.Value);

    // A target without an instance counts as a miss; nothing behind it is tried.
    IInstance* const instance = hit ? hit->Target->GetComponent<IInstance>() : nullptr;
    return instance ? TouchInfo::CreateForHit(devicePos, screenPos, ToQdVector3(hit->Point), instance)
                    : TouchInfo::CreateForMiss(devicePos, screenPos);
}

Engine::Ray TouchDetector::CreateRay(Engine::Vector2 position) const {
    // Only the camera's z is used; x and y come straight from the position.
    return {.Origin = {position, camera->Transform().WorldPosition().z}, .Direction = {0, 0, 1}};
}

} // namespace Quandrel::Games
