/*
 * Makes quaternions from Euler angles, inverts them and turns points with them. Turning goes
 * through QdMatrix4x4, whose formula relies on unit length; FromEuler meets that up to rounding.
 */
#include "Quandrel.Core/Math/QdQuaternion.h"

#include "Quandrel.Core/Math/QdMath.h"
#include "Quandrel.Core/Math/QdMatrix4x4.h"

#include <utility>

namespace Quandrel {

namespace {

std::pair<float, float> SinCosOfHalf(float degrees) {
    const float half = degrees * QdMath::Deg2Rad * 0.5f;
    return {Sin(half), Cos(half)};
}

} // namespace

// This is the quaternion product y * x * z written out, so z acts on a point first. With only yDeg
// = 90, y and w are both about 0.7071 and the rest are 0.
QdQuaternion QdQuaternion::FromEuler(float xDeg, float yDeg, float zDeg) {
    const auto [sx, cx] = SinCosOfHalf(xDeg);
    const auto [sy, cy] = SinCosOfHalf(yDeg);
    const auto [sz, cz] = SinCosOfHalf(zDeg);
    return {.x = sx * cy * cz + cx * sy * sz,
            .y = cx * sy * cz - sx * cy * sz,
            .z = cx * cy * sz - sx * sy * cz,
            .w = cx * cy * cz + sx * sy * sz};
}

QdQuaternion QdQuaternion::Inverse(QdQuaternion rotation) {
    const auto [x, y, z, w] = rotation;
    // Dividing the conjugate by the squared length inverts a quaternion that is not of unit length
    // too, but not an all-zero one.
    const float scale = 1 / (w * w + (z * z + (x * x + y * y)));
    return {-x * scale, -y * scale, -z * scale, w * scale};
}

QdVector3 QdQuaternion::operator*(QdVector3 point) const {
    // The matrix is rebuilt on each call; to turn many points, build it once with Rotate.
    return QdMatrix4x4::Rotate(*this).MultiplyPoint(point);
}

std::string QdQuaternion::ToString(std::string_view format, const Culture& culture) const {
    return FormatComponents({x, y, z, w}, format, culture);
}

} // namespace Quandrel
