/*
 * Checks, on a short list of steps, that a search up or down finds where a run of matching steps
 * starts and where it ends.
 */
#include "Game/Shots/Timings/StepSearch.h"

#include <gtest/gtest.h>

namespace Quandrel::Games::Vtx::Game {
namespace {

TEST(StepSearchTest, FindsTheStartAndTheEndOfARunInEitherDirection) {
    using enum StepSearch::Order;
    constexpr std::optional<int> None;

    std::vector<SimulationStep> steps;
    // High runs are steps 1 to 2 and 4 to 5.
    for (const float height : {0.0f, 1.0f, 1.0f, 0.0f, 1.0f, 1.0f}) {
        steps.emplace_back(static_cast<int>(steps.size()), QdVector3(0, height, 0), QdVector3());
    }
    const auto isHigh = [](const SimulationStep& step) { return step.Position.y > 0; };

    const struct {
        StepSearch Search;
        std::optional<int> First, Last;
    } cases[] = {
        {{steps, 1, 5, Ascending, true}, 1, 2},      {{steps, 0, 5, Ascending, true}, 1, None},
        {{steps, 2, 5, Ascending, false}, 4, 2},     {{steps, 3, 5, Ascending, false}, 4, 5},
        {{steps, 5, 4, Ascending, true}, None, 4},   {{steps, 5, 0, Descending, true}, 5, 4},
        {{steps, 3, 0, Descending, true}, 2, None},  {{steps, 3, 1, Descending, false}, 2, 1},
        {{steps, 1, 0, Descending, false}, None, 1},
    };
    // The last match is the one before the first miss, so from 1 upwards it is 2. If the very
    // first step misses, an included start gives None, and an excluded one gives the start itself.
    for (const auto& [search, first, last] : cases) {
        SCOPED_TRACE(testing::Message() << search.From << " to " << search.Limit);
        EXPECT_EQ(search.TryFindFirst(isHigh), first);
        EXPECT_EQ(search.TryFindLast(isHigh), last);
    }
}

} // namespace
} // namespace Quandrel::Games::Vtx::Game
