#pragma once

#include "Engine/Graphics/Gradient.h"
#include "Engine/Graphics/Graphic.h"

#include <deque>

namespace Quandrel::Engine {

/// A ribbon along the recent path of its object, turned to the camera. Width, colour and u run from the object (0) to the
/// ribbon's far end (1); v runs across it.
class Trail final : public Graphic {
public:
    float StartWidth = 1;
    float EndWidth = 1;
    float Lifetime = 1; ///< Seconds until a point of the path is gone.
    float MinPointDistance = 0.1f;
    bool Emitting = true;
    Gradient Colors;

    void Clear() { points.clear(); }

    Matrix4x4 MeshToWorld() const override { return Matrix4x4(1); }
    void PrepareFor(const Camera& camera) override;

private:
    struct Point {
        Vector3 Position;
        double Time;
    };

    void OnAttach() override;
    void OnStopRunning() override { Clear(); }
    void OnEndOfFrame() override;
    void FillMesh(Mesh& mesh) override;

    /// The points from the object on, without repeats, into `path`, and into `lengths` the distance to each from the one
    /// before it, none for the first.
    void PathFromHead();

    std::deque<Point> points; ///< Newest first.
    Vector3 eye{};
    /// Kept from filling to filling for their memory: the ribbon is filled anew in every frame in which it moves.
    std::vector<Vector3> path;
    std::vector<float> lengths;
};

} // namespace Quandrel::Engine
