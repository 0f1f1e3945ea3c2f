#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Math/Vectors.h"

#include <optional>

namespace Quandrel::Engine {

class SceneObject;

/// Where a scene object is: its position, rotation and scale in its parent, and its layout rectangle.
///
/// The anchors are fractions of the parent's rectangle. The object is as large as the span between them plus its size delta,
/// and its pivot lies at the anchored position from the like point of that span. An object of the 3D world simply keeps a
/// rectangle of no size.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return rotation; }
    void SetLocalRotation(Quaternion value);
    Vector3 LocalEuler() const { return ToEuler(rotation); }
    void SetLocalEuler(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vector3 LocalScale() const { return scale; }
    void SetLocalScale(Vector3 value);

    Vector3 WorldPosition() const;
    /// An axis that the parent has scaled to nothing keeps its local value.
    void SetWorldPosition(Vector3 position);
    /// Kept, as the matrix is, until the object or an ancestor moves.
    Quaternion WorldRotation() const { return rotationIsStale ? WorkOutWorldRotation() : worldRotation; }
    void SetWorldRotation(Quaternion value);
    Vector3 WorldEuler() const { return ToEuler(WorldRotation()); }
    void SetWorldEuler(Vector3 degrees) { SetWorldRotation(FromEuler(degrees)); }
    Vector3 WorldScale() const;

    Vector3 Forward() const;
    void SetForward(Vector3 direction) { SetWorldRotation(LookRotation(direction)); }

    /// Kept until the object or an ancestor moves, so that most frames only read it.
    const Matrix4x4& LocalToWorld() const { return matrixIsStale ? WorkOutLocalToWorld() : localToWorld; }
    Vector3 PointToWorld(Vector3 localPoint) const;
    /// Gives 0 on an axis that is scaled to nothing, as does `VectorToLocal`.
    Vector3 PointToLocal(Vector3 worldPoint) const;
    /// Undoes rotation and scale, but not position.
    Vector3 VectorToLocal(Vector3 worldVector) const;

    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value);
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value);
    /// Changes the pivot and moves the object so that its rectangle stays where it is.
    void SetPivotInPlace(Vector2 value);

    /// The laid-out size.
    Vector2 Size() const { return size; }
    /// Sets the size delta that gives this size under the present anchors.
    void SetSize(Vector2 value);
    /// The laid-out rectangle in the object's own space, whose origin is the pivot.
    Rect Rectangle() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    /// The point of the object's plane that lies over a point of the canvas; none when the plane is scaled to nothing.
    std::optional<Vector2> PlanePointAt(Vector2 canvasPoint) const;
    /// Where a child with these anchors and pivot stands before its anchored position is added, in this object's space.
    Vector2 AnchorPointOf(Vector2 childAnchorMin, Vector2 childAnchorMax, Vector2 childPivot) const;

    /// The matrix from the space of an object that stands so to its parent's.
    static Matrix4x4 LocalMatrix(Quaternion rotation, Vector3 scale, Vector3 position);

private:
    friend class SceneObject;

    /// What stays the same when an object changes its parent in place.
    struct WorldPose {
        Vector3 Position;
        Quaternion Rotation;
        Vector3 Scale;
        Vector2 Size;
    };

    WorldPose Pose() const { return {WorldPosition(), WorldRotation(), WorldScale(), size}; }
    void SetPose(const WorldPose& pose);

    const Transform* Parent() const;
    Vector2 AnchorSpan() const;
    Vector2 AnchorPoint() const;
    void LayOut(bool pivotChanged = false);
    const Matrix4x4& WorkOutLocalToWorld() const;
    const Quaternion& WorkOutWorldRotation() const;
    void Moved();

    SceneObject& owner;
    Vector2 anchoredPosition{0, 0};
    float depth = 0;
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1, 1, 1};
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{0, 0};
    Vector2 size{0, 0};

    mutable Quaternion worldRotation{1, 0, 0, 0};
    // When either is set, it is set on every descendant too.
    mutable bool matrixIsStale = true;
    mutable bool rotationIsStale = true;
    // Last, beside what its object's walks read: drawing reads the matrix of every graphic's object in every frame.
    mutable Matrix4x4 localToWorld{1};
};

} // namespace Quandrel::Engine
