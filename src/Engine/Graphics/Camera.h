#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/SceneObject.h"

#include <optional>
#include <variant>

namespace Quandrel::Engine {

struct PerspectiveLens {
    float FieldOfView = 60; ///< Vertical, in degrees.
};

struct OrthographicLens {
    float HalfHeight = 5;
};

/// A lens described as a real one, in millimetres. The sensor's width is fitted to the screen's.
struct PhysicalLens {
    float FocalLength = 50;
    Vector2 SensorSize{36, 24};
    Vector2 Shift{0, 0}; ///< Fractions of the sensor.
};

/// Draws the world as seen along its object's +z, and then the canvases fitted to it.
///
/// Screen points are pixels and viewport points fractions, both from the bottom left; their z is the depth before the camera.
class Camera final : public Component {
public:
    Camera* AsCamera() override { return this; }

    using AnyLens = std::variant<PerspectiveLens, OrthographicLens, PhysicalLens>;
    AnyLens Lens;
    float NearPlane = 0.3f;
    float FarPlane = 1000;
    std::optional<Color> ClearColor; ///< Without one it draws over the cameras before it.
    int Order = 0;                   ///< Cameras draw from the lowest order up.
    int LayerMask = Layers::AllMask;

    bool Sees(int layer) const { return (LayerMask & Layers::MaskOf(layer)) != 0; }

    /// From the world to a space in which the camera looks along -z, as `Projection` expects.
    Matrix4x4 View() const;
    Matrix4x4 Projection() const;

    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;

private:
    /// The last view and projection worked out, with all that each was worked out from: a camera that stays where it is
    /// with the same lens, as most do, gives them again rather than works them out for every pass that it draws in every
    /// frame. The same bits in give the same bits out.
    struct KeptView {
        Quaternion Rotation;
        Vector3 Position;
        Matrix4x4 View;
    };
    struct KeptProjection {
        AnyLens Lens;
        float NearPlane = 0;
        float FarPlane = 0;
        float AspectRatio = 0;
        Matrix4x4 Projection;
    };
    mutable std::optional<KeptView> keptView;
    mutable std::optional<KeptProjection> keptProjection;
};

} // namespace Quandrel::Engine
