#pragma once

#include "Quandrel.Core/Math/QdVector.h"

namespace Quandrel {

/// A rotation. It is assumed to have unit length; nothing normalises it.
struct QdQuaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    /// Turns about z first, then about x, then about y.
    static QdQuaternion FromEuler(float xDeg, float yDeg, float zDeg);
    static QdQuaternion Inverse(QdQuaternion rotation);

    QdVector3 operator*(QdVector3 point) const;
    std::string ToString(std::string_view format = {}, const Culture& culture = Culture::Current()) const;
};

} // namespace Quandrel
