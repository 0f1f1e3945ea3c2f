/*
 * Checks the numeric helpers, rotations, vectors, smoothing and random draws with values at the
 * edges of int and float. Comparisons of rotated vectors are approximate, while the integer
 * results are exact. The random tests set the seed of QdRandom, a generator shared by all its
 * callers, before they draw from it.
 */
#include "Quandrel.Core/Math/QdMath.h"
#include "Quandrel.Core/Math/QdMatrix4x4.h"
#include "Quandrel.Core/Random/WeightedList.h"
#include "Quandrel.Core/Text/FormatException.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>

namespace Quandrel {
namespace {

TEST(Numbers, RoundHalvesToEvenAndForgiveNoise) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(RoundToInt(-2.5f), -2);
    EXPECT_EQ(RoundToInt(Infinity), INT_MAX);
    // A millionth above 2 counts as noise and stays 2, while 2.1 goes up to 3. Up means towards
    // positive infinity, so -2.5 gives -2.
    EXPECT_EQ(RoundUp(2.000001f), 2);
    EXPECT_EQ(RoundUp(2.1f), 3);
    EXPECT_EQ(RoundUp(-2.5f), -2);
    EXPECT_EQ(Denorm(0.25f, 0, 10), 2);
    // Going from 10 towards 0 by a factor of 2 would reach -10; the clamp holds it at 0, though
    // the range runs downwards.
    EXPECT_EQ(Denorm(2, 10.0f, 0.0f, true), 0);
    EXPECT_FALSE(gt(1.000005f, 1));
    EXPECT_TRUE(gt_eq(0.999995f, 1));
    EXPECT_TRUE(lt(1, 1.0001f));
}

TEST(Numbers, DivideSafely) {
    EXPECT_EQ(Over(1.0f, 1e-11f), Infinity);
    EXPECT_EQ(Over(Infinity, Infinity, 7.0f), 7);
    EXPECT_EQ(Over(-7, 2), -3);
    EXPECT_EQ(Over(5, 0), 0);
    // The true quotient, 2147483648, doesn't fit an int, and the plain C++ division is undefined,
    // so this case needs handling of its own.
    EXPECT_EQ(Over(INT_MIN, -1), INT_MIN);
}

TEST(Numbers, AddWithoutWrappingRound) {
    EXPECT_EQ(SaturatingAdd(INT_MAX - 1, 5), INT_MAX);
    EXPECT_EQ(SaturatingAdd(INT_MIN + 1, -5), INT_MIN);
    EXPECT_EQ(SaturatingAdd(INT_MAX, INT_MIN), -1);
    EXPECT_EQ(SaturatingAdd(INT64_MAX, std::int64_t{1}), INT64_MAX);
}

TEST(Rotations, TurnAboutZThenXThenY) {
    EXPECT_TRUE((QdQuaternion::FromEuler(0, 90, 0) * QdVector3::forward).RoughlyEquals(QdVector3::right));
    // The turn about Z takes right to up, and the turn about X then takes up to forward. With X
    // first, right would stay put and end at up.
    EXPECT_TRUE((QdQuaternion::FromEuler(90, 0, 90) * QdVector3::right).RoughlyEquals(QdVector3::forward));

    const auto turn = QdQuaternion::FromEuler(10, 20, 30);
    const QdVector3 point(1, 2, 3);
    // The right-hand matrix acts first, so the point is rotated and then moved; the next line
    // undoes the two in reverse.
    const auto moved = (QdMatrix4x4::Translate(QdVector3::one) * QdMatrix4x4::Rotate(turn)).MultiplyPoint(point);
    EXPECT_TRUE((QdQuaternion::Inverse(turn) * (moved - QdVector3::one)).RoughlyEquals(point));
}

TEST(Vectors, ReadOnlyTheirOwnTextForm) {
    EXPECT_EQ(QdVector3::Parse(" (1, 2.5E+0,-0.25) ").ToString(), "(1.000, 2.500, -0.250)");
    for (const char* text : {"( 1,2,3)", "1 ,2,3", "+1,2,3", ".5,2,3", "1E+5,2,3", "1,2"}) {
        EXPECT_THROW(QdVector3::Parse(text), FormatException) << text;
    }
}

TEST(Smoothing, ApproachesWithoutOvershooting) {
    float velocity = 0;
    EXPECT_NEAR(QdMath::SmoothCD(10, 0, velocity, 1, 0.5f), 7.366f, 0.001f);
    EXPECT_NEAR(velocity, -7.366f, 0.001f);

    // This speed would carry the value past its target in one step, so the result must stop
    // exactly there and the velocity, passed by reference, must be cleared.
    velocity = -100;
    EXPECT_EQ(QdMath::SmoothCD(10, 0, velocity, 1, 0.5f), 0);
    EXPECT_EQ(velocity, 0);

    QdVector3 vectorVelocity(100, 0, 0);
    EXPECT_EQ(QdMath::SmoothCD(QdVector3::zero, {10, 0, 0}, vectorVelocity, 1, 0.5f), QdVector3(10, 0, 0));
}

TEST(Randomness, RepeatsForASeedAndKeepsToItsBounds) {
    QdRandom::Seed(7);
    const std::string first = QdRandom::NewGuid();
    QdRandom::Seed(7);
    EXPECT_EQ(QdRandom::NewGuid(), first);
    EXPECT_EQ(first.size(), 36U);

    std::set<int> faces;
    // Both ends of a closed interval can be drawn. The chance that 200 fair rolls miss a face is
    // below one in a hundred trillion.
    for (int roll = 0; roll < 200; ++roll) {
        faces.insert(QdRandom::Range(IClosedInterval{1, 6}));
    }
    EXPECT_EQ(faces, (std::set{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(QdRandom::Range(5, 5), 5);
    EXPECT_THROW(QdRandom::Range(3, 2), std::out_of_range);
}

TEST(WeightedLists, DrawInProportion) {
    QdRandom::Seed(1);
    WeightedList<char> list{{1, 'a'}, {0, 'x'}, {3, 'b'}};
    std::multiset<char> drawn;
    for (int draw = 0; draw < 4000; ++draw) {
        drawn.insert(list.GetRandom());
    }
    // A weight of 3 out of 4 expects 3000 of 4000 draws, with a standard deviation of about 27, so
    // 100 leaves ample room.
    EXPECT_NEAR(static_cast<double>(drawn.count('b')), 3000, 100);
    EXPECT_EQ(drawn.count('x'), 0U);

    // TakeRandom removes what it returns. The set allows either order of a and b; the entry of
    // weight zero comes only once they are gone, and an empty list gives the zero character.
    EXPECT_EQ((std::set{list.TakeRandom(), list.TakeRandom()}), (std::set{'a', 'b'}));
    EXPECT_EQ(list.TakeRandom(), 'x');
    EXPECT_EQ(list.TakeRandom(), '\0');
}

} // namespace
} // namespace Quandrel
