#pragma once

#include <chrono>

namespace Quandrel::Engine {

/// Holds a loop to a frame rate in real time, with or without vertical sync.
class FramePacer {
public:
    /// Sleeps until the next frame is due and returns the seconds since the last. A long stall counts as a short one, so
    /// that the game does not leap ahead after it.
    float AwaitFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
};

} // namespace Quandrel::Engine
