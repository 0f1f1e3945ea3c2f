/*
 * Places a scene object in its parent and in the world, and sizes its rectangle from the parent's.
 * Setters store local values, then reach `Moved`, which marks the cached world matrix and rotation
 * stale down the tree, or `LayOut`, which also works out the size and hands a change on to the
 * children. Readers fill the caches on demand, parent first, so several changes in a row cost one
 * computation at the next read. World setters turn their value into the parent's space and go
 * through the local ones.
 */
#include "Engine/Scene/Transform.h"

#include "Engine/Scene/SceneObject.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <utility>

namespace Quandrel::Engine {

namespace {

constexpr float NoScale = 1e-9f;

/// Divides axis by axis, with `fallback` where the divisor is nothing.
Vector3 Divide(Vector3 value, Vector3 divisor, Vector3 fallback = Vector3(0)) {
    for (int axis = 0; axis < 3; ++axis) {
        // (6, 4, 5) by (2, 0, 1) gives (3, 0, 5) with the default fallback. A NaN divisor fails
        // the comparison and takes the fallback too.
        value[axis] = std::abs(divisor[axis]) > NoScale ? value[axis] / divisor[axis] : fallback[axis];
    }
    return value;
}

} // namespace

Vector3 Transform::LocalPosition() const {
    return {AnchorPoint() + anchoredPosition, depth};
}

void Transform::SetLocalPosition(Vector3 position) {
    const Vector2 anchored = Vector2(position) - AnchorPoint();
    // Stored ahead of the test below, where the short circuit of `||` could otherwise skip one of
    // the two stores.
    const bool deeper = std::exchange(depth, position.z) != position.z;
    if (std::exchange(anchoredPosition, anchored) != anchored || deeper) {
        Moved();
    }
}

void Transform::SetLocalRotation(Quaternion value) {
    rotation = value;
    Moved();
}

void Transform::SetLocalScale(Vector3 value) {
    scale = value;
    Moved();
}

Vector3 Transform::WorldPosition() const {
    return Vector3(LocalToWorld()[3]);
}

void Transform::SetWorldPosition(Vector3 position) {
    const Transform* const parent = Parent();
    if (!parent) {
        SetLocalPosition(position);
        return;
    }

    const Vector3 outside = parent->Parent() ? parent->Parent()->PointToLocal(position) : position;
    // Undone by hand, since `PointToLocal` would give 0 on a flat axis where the present local
    // value has to stay. With an unrotated parent at x 10 and scale 2, an outside x of 16 becomes
    // 3.
    const Vector3 scaled = glm::conjugate(parent->rotation) * (outside - parent->LocalPosition());
    SetLocalPosition(Divide(scaled, parent->scale, LocalPosition()));
}

const Quaternion& Transform::WorkOutWorldRotation() const {
    // Asking the parent freshens it first, so a fresh value never stands below a stale one;
    // `Moved` relies on that when it stops early.
    worldRotation = Parent() ? Parent()->WorldRotation() * rotation : rotation;
    rotationIsStale = false;
    return worldRotation;
}

void Transform::SetWorldRotation(Quaternion value) {
    // The conjugate is the inverse of a unit quaternion only, and normalizing keeps rounding
    // errors from building up over repeated calls.
    SetLocalRotation(Parent() ? glm::normalize(glm::conjugate(Parent()->WorldRotation()) * value) : value);
}

Vector3 Transform::WorldScale() const {
    // Taking the rotation out leaves the scale on the diagonal. Shear, from a turned object below
    // an unevenly scaled one, lies off the diagonal and is dropped.
    const glm::mat3 unrotated = glm::mat3_cast(glm::conjugate(WorldRotation())) * glm::mat3(LocalToWorld());
    return {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
}

Vector3 Transform::Forward() const {
    return WorldRotation() * Vector3(0, 0, 1);
}

Matrix4x4 Transform::LocalMatrix(Quaternion rotation, Vector3 scale, Vector3 position) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0), Vector4(position, 1)};
}

const Matrix4x4& Transform::WorkOutLocalToWorld() const {
    const Matrix4x4 local = LocalMatrix(rotation, scale, LocalPosition());
    localToWorld = Parent() ? Parent()->LocalToWorld() * local : local;
    matrixIsStale = false;
    return localToWorld;
}

Vector3 Transform::PointToWorld(Vector3 localPoint) const {
    return Vector3(LocalToWorld() * Vector4(localPoint, 1));
}

Vector3 Transform::PointToLocal(Vector3 worldPoint) const {
    // The recursion undoes the root's transform first and this one last, each in the reverse order
    // of `LocalMatrix`: position, rotation, scale.
    const Vector3 inParent = Parent() ? Parent()->PointToLocal(worldPoint) : worldPoint;
    return Divide(glm::conjugate(rotation) * (inParent - LocalPosition()), scale);
}

Vector3 Transform::VectorToLocal(Vector3 worldVector) const {
    const Vector3 inParent = Parent() ? Parent()->VectorToLocal(worldVector) : worldVector;
    return Divide(glm::conjugate(rotation) * inParent, scale);
}

void Transform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
    LayOut();
}

void Transform::SetAnchoredPosition(Vector2 position) {
    // A list that is dragged sets its content where it already is in the drag's first frame: nothing below it has moved.
    if (std::exchange(anchoredPosition, position) != position) {
        Moved();
    }
}

void Transform::SetSizeDelta(Vector2 value) {
    sizeDelta = value;
    LayOut();
}

void Transform::SetPivot(Vector2 value) {
    // A new pivot shifts the children's anchor points even though the size stays, so `LayOut` must
    // be told to go on.
    LayOut(std::exchange(pivot, value) != value);
}

void Transform::SetPivotInPlace(Vector2 value) {
    if (value == pivot) {
        return;
    }

    // Where the new pivot lies now, in the parent's space. It is worked out before `SetPivot`,
    // which alters `LocalPosition`. At width 100 and scale 2, unrotated, going from pivot 0.5 to 0
    // moves x by -100.
    const Vector3 position = LocalPosition() + rotation * (scale * Vector3((value - pivot) * size, 0));
    SetPivot(value);
    SetLocalPosition(position);
}

void Transform::SetSize(Vector2 value) {
    // Under a parent 200 wide with anchors at 0.25 and 0.75 the span is 100, so a width of 130
    // needs a delta of 30.
    SetSizeDelta(value - AnchorSpan());
}

std::optional<Vector2> Transform::PlanePointAt(Vector2 canvasPoint) const {
    const glm::mat2 plane(LocalToWorld());
    // Negated so that a NaN determinant also counts as no plane.
    if (!(std::abs(glm::determinant(plane)) > NoScale)) {
        return std::nullopt;
    }
    return glm::inverse(plane) * (canvasPoint - Vector2(WorldPosition()));
}

void Transform::SetPose(const WorldPose& pose) {
    SetSize(pose.Size);
    SetWorldPosition(pose.Position);
    SetWorldRotation(pose.Rotation);

    const Vector3 ownScale = scale;
    // With an own scale of 1, `WorldScale` tells what the ancestors contribute: if that is 2 and
    // the pose wants 3, the local scale becomes 1.5. The rotation must be set by now, because
    // `WorldScale` depends on it.
    SetLocalScale(Vector3(1));
    SetLocalScale(Divide(pose.Scale, WorldScale(), ownScale));
}

const Transform* Transform::Parent() const {
    return owner.parent ? &owner.parent->transform : nullptr;
}

Vector2 Transform::AnchorSpan() const {
    return Parent() ? Parent()->size * (anchorMax - anchorMin) : Vector2(0);
}

Vector2 Transform::AnchorPoint() const {
    const Transform* const parent = Parent();
    return parent ? parent->AnchorPointOf(anchorMin, anchorMax, pivot) : Vector2(0);
}

Vector2 Transform::AnchorPointOf(Vector2 childAnchorMin, Vector2 childAnchorMax, Vector2 childPivot) const {
    return size * (childAnchorMin + (childAnchorMax - childAnchorMin) * childPivot - pivot);
}

void Transform::LayOut(bool pivotChanged) {
    Moved();

    const Vector2 newSize = AnchorSpan() + sizeDelta;
    // The position was marked as moved regardless, since new anchors can shift it without changing
    // the size.
    if (newSize == size && !pivotChanged) {
        return;
    }

    // Stored before the loop, because the children read it for their own spans.
    size = newSize;
    // By index, because a component that hears of the change may add to the tree.
    for (std::size_t i = 0; i < owner.children.size(); ++i) {
        owner.children[i]->transform.LayOut();
    }
    owner.RectangleChanged();
}

void Transform::Moved() {
    // Touched even while its matrix is stale: a stale matrix has not been read since it last moved, so nothing drawn below
    // it since was placed by it, and its descendants need no touch of their own.
    owner.Touch();
    // Both flags are needed to stop: reading only the matrix or only the rotation freshens just
    // that one, here and above.
    if (matrixIsStale && rotationIsStale) {
        return;
    }
    matrixIsStale = true;
    rotationIsStale = true;
    for (const Ref<SceneObject>& child : owner.children) {
        child->transform.Moved();
    }
}

} // namespace Quandrel::Engine
