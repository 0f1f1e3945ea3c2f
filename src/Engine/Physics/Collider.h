#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/SceneObject.h"

#include <optional>

namespace Quandrel::Engine {

struct Ray {
    Vector3 Origin{};
    Vector3 Direction{0, 0, 1}; ///< Of length 1.
};

/// A box in its object's space that rays can hit.
class Collider final : public Component {
public:
    Bounds Box{.Extents = {0.5f, 0.5f, 0.5f}};

    /// How far along the ray it enters the box; none for a miss or a ray from inside.
    std::optional<float> DistanceAlong(const Ray& ray) const;
};

struct RayHit {
    Ref<SceneObject> Target;
    Vector3 Point{};
    float Distance = 0;
};

/// The nearest running collider on the given layers.
std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, int layerMask = Layers::AllMask);

} // namespace Quandrel::Engine
