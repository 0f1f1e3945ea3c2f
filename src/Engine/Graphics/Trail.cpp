/*
 * Keeps a deque of timed world positions and turns it into a strip of quads that faces the camera.
 * At the end of a frame old points leave at the back and a new one may enter at the front. Before
 * a camera draws, PrepareFor stores where it stands and invalidates the mesh, so that FillMesh
 * builds the ribbon for that eye.
 */
#include "Engine/Graphics/Trail.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Scene.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace Quandrel::Engine {

namespace {

constexpr float Tiny = 1e-6f;

} // namespace

void Trail::PrepareFor(const Camera& camera) {
    eye = camera.Transform().WorldPosition();
    // Without points, a mesh that still has indices is invalidated too, or the last ribbon would
    // stay.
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
    // Times fall from front to back, so the first point young enough ends the loop.
    while (!points.empty() && now - points.back().Time >= Lifetime) {
        points.pop_back();
    }

    const Vector3 position = Transform().WorldPosition();
    if (Emitting && (points.empty() || glm::distance(position, points.front().Position) >= MinPointDistance)) {
        points.push_front({position, now});
    }
}

void Trail::PathFromHead() {
    path.clear();
    lengths.clear();
    if (Emitting) {
        path.push_back(Transform().WorldPosition());
        lengths.push_back(0);
    }
    for (const Point& point : points) {
        const float length = path.empty() ? 0 : glm::distance(path.back(), point.Position);
        // The object often stands on its newest point; skipping such a repeat also keeps the total
        // length above zero for the division in FillMesh.
        if (path.empty() || length > Tiny) {
            path.push_back(point.Position);
            lengths.push_back(length);
        }
    }
}

void Trail::FillMesh(Mesh& mesh) {
    PathFromHead();
    if (path.size() < 2) {
        return;
    }

    // Each distance is taken once, and the whole length summed in the order in which the ribbon goes.
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        length += lengths[i];
    }
    mesh.Vertices.reserve(2 * path.size());
    float travelled = 0;
    for (std::uint32_t i = 0; i < path.size(); ++i) {
        const Vector3& previous = path[i == 0 ? 0 : i - 1];
        const Vector3& next = path[i + 1 == path.size() ? i : i + 1];
        travelled += lengths[i];

        const float fraction = travelled / length;
        const Vector3 across = glm::cross(next - previous, eye - path[i]);
        // When the path runs straight at the eye, `across` is zero and Tiny keeps the division
        // finite. Widths 1 to 0 at fraction 0.25 give a half width of 0.375.
        const Vector3 halfWidth = across / std::max(glm::length(across), Tiny) * (std::lerp(StartWidth, EndWidth, fraction) / 2);
        const Color color = Colors.At(fraction);
        mesh.Vertices.push_back({.Position = path[i] - halfWidth, .Tint = color, .Uv = {fraction, 0}});
        mesh.Vertices.push_back({.Position = path[i] + halfWidth, .Tint = color, .Uv = {fraction, 1}});
    }
    // Two triangles between each pair of points.
    mesh.Indices.resize(6 * (path.size() - 1));
    // Each point owns two vertices, so the second quad starts at 2 and takes 2, 4, 3 and 4, 5, 3.
    for (std::uint32_t first = 0, at = 0; at < mesh.Indices.size(); first += 2, at += 6) {
        const std::array<std::uint32_t, 6> quad{first, first + 2, first + 1, first + 2, first + 3, first + 1};
        std::ranges::copy(quad, mesh.Indices.data() + at);
    }
}

} // namespace Quandrel::Engine
