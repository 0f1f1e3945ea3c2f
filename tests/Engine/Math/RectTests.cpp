#include "Engine/Math/Rect.h"

#include <gtest/gtest.h>

#include <array>

namespace Quandrel::Engine {
namespace {

TEST(RectTest, OverlapsWhereAndOnlyWhereTheIntersectionIsNotEmpty) {
    struct Case {
        Rect Other;
        bool Overlaps;
    };
    const Rect one{0, 0, 10, 10};
    const std::array cases{
        Case{{2, 2, 3, 3}, true},      // within
        Case{{-5, -5, 20, 20}, true},  // around
        Case{{9, 9, 5, 5}, true},      // across a corner
        Case{{10, 0, 5, 10}, false},   // touching an edge
        Case{{0, -3, 10, 3}, false},   // touching the other edge
        Case{{20, 20, 1, 1}, false},   // apart
        Case{{5, 5, 0, 3}, false},     // without width
        Case{{5, 5, 3, -1}, false},    // with a height below zero
        Case{{9.999f, 0, 1, 1}, true}, // by a hair
    };
    for (const Case& test : cases) {
        EXPECT_EQ(one.Overlaps(test.Other), test.Overlaps) << test.Other.x << ", " << test.Other.y;
        EXPECT_EQ(test.Other.Overlaps(one), test.Overlaps);
        EXPECT_EQ(one.Overlaps(test.Other), !one.Intersection(test.Other).IsEmpty());
    }
}

} // namespace
} // namespace Quandrel::Engine
