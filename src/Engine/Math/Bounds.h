/*
 * Stores a box by its centre and half size, and works out corners and full size from these.
 */
#pragma once

#include "Engine/Math/Vectors.h"

namespace Quandrel::Engine {

/// An axis-aligned box.
struct Bounds {
    Vector3 Center{};
    Vector3 Extents{}; ///< Half the size.

    // Corners (0, 0, 0) and (4, 2, 2) give centre and extents (2, 1, 1).
    static Bounds Between(Vector3 min, Vector3 max) { return {(min + max) / 2.0f, (max - min) / 2.0f}; }

    Vector3 Min() const { return Center - Extents; }
    Vector3 Max() const { return Center + Extents; }
    Vector3 Size() const { return Extents * 2.0f; }

    bool operator==(const Bounds&) const = default;
};

} // namespace Quandrel::Engine
