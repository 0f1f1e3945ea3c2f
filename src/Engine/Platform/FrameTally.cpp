#include "Engine/Platform/FrameTally.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Engine {

void FrameTally::AddFrame(Clock::time_point end, bool isDrawn) {
    ++frames;
    drawnFrames += isDrawn ? 1 : 0;
    longestFrame = std::max(longestFrame, end - std::exchange(lastFrame, end));
}

void FrameTally::Pause(Clock::time_point at) {
    if (!std::exchange(isPaused, true)) {
        pausedAt = at;
    }
}

void FrameTally::Resume(Clock::time_point at) {
    if (std::exchange(isPaused, false)) {
        // The frame under way when the game went away resumes with it, and so does not count the time away.
        const Clock::duration away = at - pausedAt;
        paused += away;
        lastFrame += away;
    }
}

} // namespace Quandrel::Engine
