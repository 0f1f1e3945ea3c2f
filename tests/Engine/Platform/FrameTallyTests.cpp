/*
 * Feeds a FrameTally made-up time points, so that a minute in the background takes no real
 * waiting. Frames, pauses and resumes are reported in the order of their times, and the totals are
 * read at the end.
 */
#include "Engine/Platform/FrameTally.h"

#include <gtest/gtest.h>

namespace Quandrel::Engine {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

TEST(FrameTallyTest, TimeInTheBackgroundIsNeitherRunningTimeNorPartOfAFrame) {
    const FrameTally::Clock::time_point start{};
    FrameTally tally(start);
    tally.AddFrame(start + milliseconds(16));
    tally.AddFrame(start + milliseconds(40));

    // Minimised for a minute in the middle of a frame, which then takes 10 ms of its own.
    tally.Pause(start + milliseconds(45));
    // The first pause and the first resume count; were this one to move the pause to 50, 5 ms more
    // would be running time.
    tally.Pause(start + milliseconds(50));
    tally.Resume(start + milliseconds(45) + seconds(60));
    tally.Resume(start + seconds(61));
    // The last frame ended at 40, so this one ran 5 ms before the pause and 5 ms after it.
    tally.AddFrame(start + milliseconds(50) + seconds(60));
    tally.AddFrame(start + milliseconds(66) + seconds(60), false);

    EXPECT_EQ(tally.Frames(), 4);
    EXPECT_EQ(tally.DrawnFrames(), 3);
    EXPECT_EQ(tally.Running(), milliseconds(66));
    // The frames take 16, 24, 10 and 16 ms, which add up to the 66 above.
    EXPECT_EQ(tally.LongestFrame(), milliseconds(24));
    EXPECT_EQ(tally.LastFrame(), start + milliseconds(66) + seconds(60));
}

TEST(FrameTallyTest, AResumeWithoutAPauseChangesNothing) {
    const FrameTally::Clock::time_point start{};
    FrameTally tally(start);
    tally.Resume(start + seconds(5));
    tally.AddFrame(start + seconds(6));

    EXPECT_EQ(tally.Running(), seconds(6));
    EXPECT_EQ(tally.LongestFrame(), seconds(6));
}

} // namespace
} // namespace Quandrel::Engine
