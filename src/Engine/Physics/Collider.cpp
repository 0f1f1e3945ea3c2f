/*
 * Walks the scene's object tree from its roots and keeps the nearest box that the ray enters. One
 * hit record goes through the whole walk, its distance starting at the caller's limit and
 * shrinking with each closer box.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Scene/Scene.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quandrel::Engine {

namespace {

void CastInto(const SceneObject& object, const Ray& ray, int layerMask, RayHit& nearest) {
    // An object off the mask still has its children visited, each judged by its own layer.
    const bool onLayer = (layerMask & Layers::MaskOf(object.Layer())) != 0;
    for (const Ref<Component>& component : object.Components()) {
        const auto* const collider = onLayer && component->IsRunning() ? component->As<Collider>() : nullptr;
        const std::optional<float> distance = collider ? collider->DistanceAlong(ray) : std::nullopt;
        // Of two boxes equally far, the one visited later wins.
        if (distance && *distance <= nearest.Distance) {
            nearest = {&collider->Owner(), ray.Origin + ray.Direction * *distance, *distance};
        }
    }
    for (const Ref<SceneObject>& child : object.Children()) {
        CastInto(*child, ray, layerMask, nearest);
    }
}

} // namespace

std::optional<float> Collider::DistanceAlong(const Ray& ray) const {
    // The box is scaled rather than the ray unscaled, so that a flattened box is still hit.
    const Quaternion unturn = glm::conjugate(Transform().WorldRotation());
    const Vector3 origin = unturn * (ray.Origin - Transform().PointToWorld(Box.Center));
    const Vector3 direction = unturn * ray.Direction;
    // A mirrored scale would otherwise make an extent negative and put the entry beyond the exit.
    const Vector3 extents = glm::abs(Box.Extents * Transform().WorldScale());

    float entry = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] != 0) {
            // From -5 along direction 1 with an extent of 0.5, the ray is between this axis's
            // faces from 4.5 to 5.5.
            const float middle = -origin[axis] / direction[axis];
            const float reach = extents[axis] / std::abs(direction[axis]);
            entry = std::max(entry, middle - reach);
            exit = std::min(exit, middle + reach);
        } else if (std::abs(origin[axis]) > extents[axis]) {
            return std::nullopt;
        }
    }
    // The ray is in the box only while between all three pairs of faces: from the latest entry to
    // the earliest exit.
    return entry >= 0 && entry <= exit ? std::optional(entry) : std::nullopt;
}

std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, int layerMask) {
    RayHit nearest{.Distance = maxDistance};
    for (const Ref<SceneObject>& root : Scene::Current().Roots()) {
        CastInto(*root, ray, layerMask, nearest);
    }
    return nearest.Target ? std::optional(nearest) : std::nullopt;
}

} // namespace Quandrel::Engine
