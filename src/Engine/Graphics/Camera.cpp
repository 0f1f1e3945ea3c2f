/*
 * Builds a camera's view and projection matrices and uses them to carry points between world,
 * viewport and screen. Both matrices are checked against the bits of their inputs at each request,
 * so the lens, planes and transform can be changed freely without telling the camera. Whatever
 * needs the projection or the screen's size reads the current Runtime's display at that moment.
 */
#include "Engine/Graphics/Camera.h"

#include "Engine/Math/SameBits.h"
#include "Engine/Runtime.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Quandrel::Engine {

namespace {

const Display& Screen() {
    return Runtime::Current().Display();
}

Matrix4x4 ProjectionOf(const PerspectiveLens& lens, float near, float far, float aspectRatio) {
    return glm::perspective(glm::radians(lens.FieldOfView), aspectRatio, near, far);
}

Matrix4x4 ProjectionOf(const OrthographicLens& lens, float near, float far, float aspectRatio) {
    const float halfWidth = lens.HalfHeight * aspectRatio;
    return glm::ortho(-halfWidth, halfWidth, -lens.HalfHeight, lens.HalfHeight, near, far);
}

// The sensor's measures are scaled from the focal length down to the near plane. With a near plane
// of 0.3, a focal length of 50 and a width of 36, the half width is 18 * 0.006 = 0.108. The
// sensor's height counts only towards the vertical shift, as the aspect ratio sets the picture's
// height.
Matrix4x4 ProjectionOf(const PhysicalLens& lens, float near, float far, float aspectRatio) {
    const float toNearPlane = near / lens.FocalLength;
    const Vector2 center = lens.Shift * lens.SensorSize * toNearPlane;
    const Vector2 half = Vector2(1, 1 / aspectRatio) * (lens.SensorSize.x / 2 * toNearPlane);
    return glm::frustum(center.x - half.x, center.x + half.x, center.y - half.y, center.y + half.y, near, far);
}

/// Whether two lenses are of one kind and hold the same bits, from which the same projection is worked out.
bool SameLens(const Camera::AnyLens& one, const Camera::AnyLens& other) {
    // The kinds are compared first because std::get throws when the other variant holds a
    // different lens.
    return one.index() == other.index() &&
           std::visit([&other](const auto& lens) { return SameBits(lens, std::get<std::decay_t<decltype(lens)>>(other)); }, one);
}

} // namespace

Matrix4x4 Camera::View() const {
    const Quaternion rotation = Transform().WorldRotation();
    const Vector3 position = Transform().WorldPosition();
    if (!keptView || !SameBits(keptView->Rotation, rotation) || !SameBits(keptView->Position, position)) {
        // Read from the right: move the camera to the origin, undo its rotation (a unit
        // quaternion's conjugate is its inverse), then flip z. A point 5 units ahead ends at z =
        // -5.
        keptView = {rotation, position,
                    glm::scale(Matrix4x4(1), Vector3(1, 1, -1)) * glm::mat4_cast(glm::conjugate(rotation)) *
                        glm::translate(Matrix4x4(1), -position)};
    }
    return keptView->View;
}

Matrix4x4 Camera::Projection() const {
    const float aspectRatio = Screen().AspectRatio();
    if (!keptProjection || !SameLens(keptProjection->Lens, Lens) || !SameBits(keptProjection->NearPlane, NearPlane) ||
        !SameBits(keptProjection->FarPlane, FarPlane) || !SameBits(keptProjection->AspectRatio, aspectRatio)) {
        keptProjection = {
            Lens, NearPlane, FarPlane, aspectRatio,
            std::visit([&](const auto& lens) { return ProjectionOf(lens, NearPlane, FarPlane, aspectRatio); }, Lens)};
    }
    return keptProjection->Projection;
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector4 seen = View() * Vector4(point, 1);
    const Vector4 clip = Projection() * seen;
    // Under a perspective lens w is the depth, so a point level with the camera would divide by
    // zero.
    if (clip.w == 0) {
        return {0, 0, 0};
    }
    return {Vector2(clip) / clip.w * 0.5f + 0.5f, -seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Matrix4x4 projection = Projection();
    // A point on the axis at the wanted depth gives both w and any lens shift, so one formula
    // undoes all three lenses. With a 60 degree field, viewport y = 1 at depth 10 gives 10 /
    // 1.732, about 5.77 units above the axis.
    const Vector4 onAxis = projection * Vector4(0, 0, -point.z, 1);
    const Vector2 clip = (Vector2(point) * 2.0f - 1.0f) * onAxis.w;
    const Vector2 seen = (clip - Vector2(onAxis)) / Vector2(projection[0][0], projection[1][1]);
    return Transform().WorldPosition() + Transform().WorldRotation() * Vector3(seen, point.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    // The 1 leaves the depth unscaled.
    return WorldToViewportPoint(point) * Vector3(Screen().Size(), 1);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    return point / Vector3(Screen().Size(), 1);
}

} // namespace Quandrel::Engine
