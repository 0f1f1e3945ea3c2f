/*
 * Moves 2000 points from a fixed seed by PointMover and by plain matrix arithmetic, and compares
 * the two results with SameBits instead of a tolerance. Each round tests a mover built from one
 * matrix and a mover built from two, the second against the product outer * inner.
 */
#include "Engine/Math/PointMover.h"
#include "Engine/Math/SameBits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace Quandrel::Engine {
namespace {

/// A matrix of a turn, a scale and a place, with entries of every size and sign and some zeros of either sign.
Matrix4x4 Placement(std::mt19937& random) {
    std::uniform_real_distribution<float> any(-1000, 1000);
    Matrix4x4 matrix(1);
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 3; ++row) {
            const float value = any(random);
            // A value below 150 in size becomes a zero that keeps its sign. Others shrink with the
            // column: 900 stays 900 in column 0 and becomes about 3.1 in column 3, where the
            // divisor is 292.
            matrix[column][row] = std::abs(value) < 150 ? std::copysign(0.0f, value) : value / (1 + column * 97.0f);
        }
    }
    return matrix;
}

TEST(PointMoverTest, MovesPointsToTheBitsThatTheMatrixAndTheProductOfTwoGive) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-500, 500);
    for (int i = 0; i < 2000; ++i) {
        const Matrix4x4 outer = Placement(random);
        const Matrix4x4 inner = Placement(random);
        // By turns z is random, 0.0 and -0.0, as the two zeros compare equal but differ in their
        // sign bit.
        const float z = i % 3 == 0 ? coordinate(random) : (i % 3 == 1 ? 0.0f : -0.0f);
        const Vector3 point(coordinate(random), i % 5 == 0 ? -0.0f : coordinate(random), z);

        Vector3 byOne;
        PointMover(outer).Move(point, byOne);
        EXPECT_TRUE(SameBits(byOne, Vector3(outer * Vector4(point, 1)))) << i;
        Vector3 byProduct;
        PointMover(outer, inner).Move(point, byProduct);
        EXPECT_TRUE(SameBits(byProduct, Vector3((outer * inner) * Vector4(point, 1)))) << i;
    }
}

} // namespace
} // namespace Quandrel::Engine
