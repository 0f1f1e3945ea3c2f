#include "Engine/Graphics/Trail.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Scene.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Quandrel::Engine {

namespace {

constexpr float Tiny = 1e-6f;

float LengthOf(const std::vector<Vector3>& path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        length += glm::distance(path[i - 1], path[i]);
    }
    return length;
}

} // namespace

void Trail::PrepareFor(const Camera& camera) {
    eye = camera.Transform().WorldPosition();
    if (!points.empty() || !CurrentMesh().Indices.empty()) {
        InvalidateMesh();
    }
}

void Trail::OnAttach() {
    SetSpace(DrawSpace::World);
    ListenTo(FramePhase::EndOfFrame);
}

void Trail::OnEndOfFrame() {
    const double now = Scene::Current().Time();
    while (!points.empty() && now - points.back().Time >= Lifetime) {
        points.pop_back();
    }

    const Vector3 position = Transform().WorldPosition();
    if (Emitting && (points.empty() || glm::distance(position, points.front().Position) >= MinPointDistance)) {
        points.push_front({position, now});
    }
}

std::vector<Vector3> Trail::PathFromHead() const {
    std::vector<Vector3> path;
    if (Emitting) {
        path.push_back(Transform().WorldPosition());
    }
    for (const Point& point : points) {
        if (path.empty() || glm::distance(path.back(), point.Position) > Tiny) {
            path.push_back(point.Position);
        }
    }
    return path;
}

void Trail::FillMesh(Mesh& mesh) {
    const std::vector<Vector3> path = PathFromHead();
    if (path.size() < 2) {
        return;
    }

    const float length = LengthOf(path);
    float travelled = 0;
    for (std::uint32_t i = 0; i < path.size(); ++i) {
        const Vector3& previous = path[i == 0 ? 0 : i - 1];
        const Vector3& next = path[i + 1 == path.size() ? i : i + 1];
        travelled += glm::distance(previous, path[i]);

        const float fraction = travelled / length;
        const Vector3 across = glm::cross(next - previous, eye - path[i]);
        const Vector3 halfWidth = across / std::max(glm::length(across), Tiny) * (std::lerp(StartWidth, EndWidth, fraction) / 2);
        const Color color = Colors.At(fraction);
        mesh.Vertices.push_back({.Position = path[i] - halfWidth, .Tint = color, .Uv = {fraction, 0}});
        mesh.Vertices.push_back({.Position = path[i] + halfWidth, .Tint = color, .Uv = {fraction, 1}});

        if (i > 0) {
            const std::uint32_t first = 2 * (i - 1);
            mesh.Indices.insert(mesh.Indices.end(), {first, first + 2, first + 1, first + 2, first + 3, first + 1});
        }
    }
}

} // namespace Quandrel::Engine
