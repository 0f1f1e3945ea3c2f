#pragma once

#include "Engine/Math/Vectors.h"

#include <cstring>

namespace Quandrel::Engine {

/// Moves many points by one matrix: its columns are read once, and each point is worked out in all four lanes at once. The
/// matrix times the point does it lane by lane and in the same order, so each lands on the same bits: the last column
/// stands for the point's w of 1.
class PointMover {
public:
    explicit PointMover(const Matrix4x4& matrix)
        : right(LanesOf(matrix[0])), up(LanesOf(matrix[1])), forward(LanesOf(matrix[2])), origin(LanesOf(matrix[3])) {}
    /// By the product `outer * inner`, each of its columns worked out in lanes in the order that the product takes.
    PointMover(const Matrix4x4& outer, const Matrix4x4& inner) : PointMover(outer) {
        const Lanes columns[4] = {Product(inner[0]), Product(inner[1]), Product(inner[2]), Product(inner[3])};
        right = columns[0];
        up = columns[1];
        forward = columns[2];
        origin = columns[3];
    }

    /// Writes where `point` moves to.
    void Move(const Vector3& point, Vector3& to) const {
        const Lanes moved = (right * point.x + up * point.y) + (forward * point.z + origin);
        std::memcpy(static_cast<void*>(&to), &moved, sizeof(Vector3));
    }

private:
    /// Four floats that the processor works on as one.
    using Lanes = float __attribute__((vector_size(4 * sizeof(float))));

    static Lanes LanesOf(const Vector4& column) { return Lanes{column.x, column.y, column.z, column.w}; }
    /// This matrix times `column`, summed from the left as the product of two matrices sums it.
    Lanes Product(const Vector4& column) const {
        return ((right * column.x + up * column.y) + forward * column.z) + origin * column.w;
    }

    Lanes right;
    Lanes up;
    Lanes forward;
    Lanes origin;
};

} // namespace Quandrel::Engine
