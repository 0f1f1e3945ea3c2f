#include "Engine/Platform/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Quandrel::Engine {

float FramePacer::AwaitFrame(int framesPerSecond) {
    constexpr float LongestFrame = 0.1f;
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);

    // Deadlines follow each other, so oversleeping does not add up; a late frame is not made up for.
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);

    const Clock::time_point now = Clock::now();
    return std::min(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count(), LongestFrame);
}

} // namespace Quandrel::Engine
