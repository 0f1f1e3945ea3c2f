/*
 * Compares the steps of two frames and checks which rectangles of the picture ChangedParts says
 * differ, then checks the rectangle arithmetic on empty and touching rectangles. Each case of the
 * table becomes a test of its own, named after its description.
 */
#include "Engine/Renderer/Damage.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace Quandrel::Engine {
namespace {

using testing::UnorderedElementsAreArray;

constexpr PixelSize Size{100, 200};
constexpr PixelRect Whole{{0, 0}, Size};

// The second corner lies just outside: At(0, 0) covers pixels 0 to 9 each way. A negative width
// puts it before the first corner, which makes the rectangle empty.
PixelRect At(int x, int y, int width = 10, int height = 10) {
    return {{x, y}, {x + width, y + height}};
}

struct ChangeCase {
    const char* Name;
    // A step is written as its look and the rectangle it reaches, so {2, At(0, 0)} and {4, At(0,
    // 0)} are different steps in the same place.
    std::vector<StepTrace> Last;
    std::vector<StepTrace> Now;
    std::vector<PixelRect> Parts;

    // GoogleTest finds this by argument lookup and shows the case's name in its messages instead
    // of the raw value.
    friend void PrintTo(const ChangeCase& change, std::ostream* out) { *out << change.Name; }
};

class ChangedPartsTest : public testing::TestWithParam<ChangeCase> {};

// Steps are a pass's start (reaching the whole picture) and batches; a look stands for all that a step draws.
TEST_P(ChangedPartsTest, CoverWhereAStepThatIsNotInBothFramesReachesInEither) {
    // The newer frame goes first, though the cases list the older one first. At most two parts are
    // wanted, and their order doesn't matter.
    const ChangeCase& change = GetParam();
    EXPECT_THAT(ChangedParts(change.Now, change.Last, Size, 2), UnorderedElementsAreArray(change.Parts));
}

// Parts that overlap become one: At(0, 0) and At(5, 5) give a square of 15. Parts are cut to the
// picture of 100 by 200, so At(-5, 195) leaves 5 by 5 pixels at (0, 195). In the last case three
// parts must become two: joining the first two gives 10 by 30, which adds 100 pixels to their 200,
// while joining either with the part at (90, 190) would cover at least 18,000.
INSTANTIATE_TEST_SUITE_P(
    Frames, ChangedPartsTest,
    testing::Values(
        ChangeCase{"the same steps", {{1, Whole}, {2, At(0, 0)}}, {{1, Whole}, {2, At(0, 0)}}, {}},
        ChangeCase{"a batch moved",
                   {{1, Whole}, {2, At(0, 0)}, {3, At(50, 50)}},
                   {{1, Whole}, {4, At(0, 100)}, {3, At(50, 50)}},
                   {At(0, 0), At(0, 100)}},
        ChangeCase{
            "a batch moved onto its old place", {{1, Whole}, {2, At(0, 0)}}, {{1, Whole}, {4, At(5, 5)}}, {At(0, 0, 15, 15)}},
        ChangeCase{"a batch went, and those after it are the same",
                   {{1, Whole}, {2, At(0, 0)}, {3, At(50, 50)}, {5, At(80, 80)}},
                   {{1, Whole}, {3, At(50, 50)}, {5, At(80, 80)}},
                   {At(0, 0)}},
        ChangeCase{"a batch came", {{1, Whole}, {3, At(50, 50)}}, {{1, Whole}, {2, At(0, 0)}, {3, At(50, 50)}}, {At(0, 0)}},
        ChangeCase{"as many batches changed between the same ones",
                   {{1, Whole}, {2, At(0, 0)}, {3, At(50, 50)}, {4, At(0, 100)}},
                   {{1, Whole}, {5, At(0, 0)}, {3, At(50, 50)}, {6, At(0, 100)}},
                   {At(0, 0), At(0, 100)}},
        ChangeCase{"a batch came where another changed, and one between is the same",
                   {{1, Whole}, {2, At(0, 0)}, {3, At(50, 50)}, {4, At(0, 100)}},
                   {{1, Whole}, {5, At(0, 0)}, {3, At(50, 50)}, {7, At(80, 180)}, {4, At(0, 100)}},
                   {At(0, 0), At(80, 180)}},
        ChangeCase{"a pass changed", {{1, Whole}, {2, At(0, 0)}}, {{6, Whole}, {2, At(0, 0)}}, {Whole}},
        ChangeCase{"a step reaches beyond the picture",
                   {{1, Whole}, {2, At(-5, 195)}},
                   {{1, Whole}, {4, At(95, -5)}},
                   {At(0, 195, 5, 5), At(95, 0, 5, 5)}},
        ChangeCase{"a batch that reaches nothing changed", {{1, Whole}, {2, {}}}, {{1, Whole}, {4, {}}}, {}},
        ChangeCase{"more parts than are wanted join where that adds least",
                   {{1, Whole}, {2, At(0, 0)}, {3, At(0, 20)}, {4, At(90, 190)}},
                   {{1, Whole}, {5, At(0, 0)}, {6, At(0, 20)}, {7, At(90, 190)}},
                   {At(0, 0, 10, 30), At(90, 190)}}),
    [](const testing::TestParamInfo<ChangeCase>& info) {
        std::string name = info.param.Name;
        // Test names may hold only letters, digits and underscores, so spaces and commas are
        // replaced; descriptions must still differ afterwards. The cast is needed because isalnum
        // is undefined for negative characters.
        std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

TEST(PixelRectTest, AnEmptyRectangleJoinsNothingAndCoversNothing) {
    EXPECT_EQ(PixelRect{}.Around(At(5, 5)), At(5, 5));
    EXPECT_EQ(At(5, 5).Around(PixelRect{}), At(5, 5));
    // At(0, 0) ends at x = 10, where At(10, 0) begins, so they share no pixel. At(9, 9) below
    // shares exactly one.
    EXPECT_TRUE(At(0, 0).Intersection(At(10, 0)).IsEmpty());
    EXPECT_FALSE(At(0, 0).Overlaps(At(10, 10)));
    EXPECT_TRUE(At(0, 0).Overlaps(At(9, 9)));
    // The area is 0 for a negative width, not -25, so that an empty rectangle can't lower a sum of
    // areas.
    EXPECT_EQ(At(0, 0, -5, 5).Area(), 0);
}

} // namespace
} // namespace Quandrel::Engine
