#pragma once

#include <chrono>

namespace Quandrel::Engine {

/// Counts the frames of a stretch of real time and the longest of them, leaving out the time that the game spent in the
/// background, during which it runs no frames.
class FrameTally {
public:
    using Clock = std::chrono::steady_clock;

    /// From the end of the frame before the first.
    explicit FrameTally(Clock::time_point start) : start(start), lastFrame(start) {}

    /// `isDrawn`: it went to the screen, rather than looking the same as the one before.
    void AddFrame(Clock::time_point end, bool isDrawn = true);
    void Pause(Clock::time_point at);
    void Resume(Clock::time_point at);

    int Frames() const { return frames; }
    int DrawnFrames() const { return drawnFrames; }
    /// From the start to the end of the last frame, less the time paused.
    Clock::duration Running() const { return lastFrame - start - paused; }
    Clock::duration LongestFrame() const { return longestFrame; }
    Clock::time_point LastFrame() const { return lastFrame; }

private:
    Clock::time_point start;
    Clock::time_point lastFrame;
    Clock::duration paused{};
    Clock::duration longestFrame{};
    Clock::time_point pausedAt{};
    bool isPaused = false;
    int frames = 0;
    int drawnFrames = 0;
};

} // namespace Quandrel::Engine
