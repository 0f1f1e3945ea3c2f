#pragma once

#include "Quandrel.Core/Math/QdQuaternion.h"

namespace Quandrel {

/// A transform of column vectors: mRC is row R, column C, so the translation is in the last column.
struct QdMatrix4x4 {
    float m00 = 0, m01 = 0, m02 = 0, m03 = 0;
    float m10 = 0, m11 = 0, m12 = 0, m13 = 0;
    float m20 = 0, m21 = 0, m22 = 0, m23 = 0;
    float m30 = 0, m31 = 0, m32 = 0, m33 = 0;

    static QdMatrix4x4 Rotate(QdQuaternion q);
    static QdMatrix4x4 Translate(QdVector3 vector);

    QdVector3 MultiplyPoint(QdVector3 point) const;

    /// The product applies the right-hand side first.
    QdMatrix4x4 operator*(const QdMatrix4x4& rhs) const;

    std::string ToString() const;
};

} // namespace Quandrel
