/*
 * Builds rotation and translation matrices, chains them and applies them to points. The named
 * members are laid out row by row, so the product and the text form view the matrix as a 4 by 4
 * array through std::bit_cast and loop over it. That view holds only while the struct is exactly
 * sixteen floats in row order.
 */
#include "Quandrel.Core/Math/QdMatrix4x4.h"

#include "Quandrel.Core/Text/Format.h"
#include "Quandrel.Core/Text/Strings.h"

#include <array>
#include <bit>

namespace Quandrel {

namespace {

constexpr std::size_t Size = 4;
using Rows = std::array<std::array<float, Size>, Size>;

} // namespace

QdMatrix4x4 QdMatrix4x4::Rotate(QdQuaternion q) {
    // Doubling once here saves repeated factors of 2 below. A quarter turn about y, with y and w
    // about 0.7071, gives m02 = 1 and m20 = -1, so forward (0, 0, 1) becomes right (1, 0, 0).
    const float x2 = 2 * q.x;
    const float y2 = 2 * q.y;
    const float z2 = 2 * q.z;
    // clang-format off
    return {1 - (q.y * y2 + q.z * z2), q.x * y2 - q.w * z2,       q.x * z2 + q.w * y2,       0,
            q.x * y2 + q.w * z2,       1 - (q.x * x2 + q.z * z2), q.y * z2 - q.w * x2,       0,
            q.x * z2 - q.w * y2,       q.y * z2 + q.w * x2,       1 - (q.x * x2 + q.y * y2), 0,
            0,                         0,                         0,                         1};
    // clang-format on
}

QdMatrix4x4 QdMatrix4x4::Translate(QdVector3 vector) {
    return {.m00 = 1, .m03 = vector.x, .m11 = 1, .m13 = vector.y, .m22 = 1, .m23 = vector.z, .m33 = 1};
}

QdVector3 QdMatrix4x4::MultiplyPoint(QdVector3 point) const {
    // The bottom row gives the divisor. For matrices from Rotate and Translate it is 0, 0, 0, 1,
    // so the scale is 1; the divisor must not be zero.
    const float scale = 1 / (m33 + point.Dot({m30, m31, m32}));
    return QdVector3(m03 + point.Dot({m00, m01, m02}), m13 + point.Dot({m10, m11, m12}), m23 + point.Dot({m20, m21, m22})) *
           scale;
}

QdMatrix4x4 QdMatrix4x4::operator*(const QdMatrix4x4& rhs) const {
    const auto left = std::bit_cast<Rows>(*this);
    const auto right = std::bit_cast<Rows>(rhs);
    Rows product{};
    for (std::size_t row = 0; row < Size; ++row) {
        for (std::size_t column = 0; column < Size; ++column) {
            // Summing in double rounds each cell to float just once.
            double sum = 0;
            for (std::size_t k = 0; k < Size; ++k) {
                sum += double{left[row][k]} * right[k][column];
            }
            product[row][column] = static_cast<float>(sum);
        }
    }
    return std::bit_cast<QdMatrix4x4>(product);
}

std::string QdMatrix4x4::ToString() const {
    const auto rows = std::bit_cast<Rows>(*this);
    std::vector<std::string> lines;
    for (std::size_t row = 0; row < Size; ++row) {
        for (std::size_t column = 0; column < Size; ++column) {
            // The label matches the member name: m03 is labelled 03.
            lines.push_back(Format("{0}{1}: {2:f3}", row, column, rows[row][column]));
        }
    }
    return Join("\n", lines);
}

} // namespace Quandrel
