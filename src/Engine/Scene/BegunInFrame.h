#pragma once

#include "Engine/Scene/Scene.h"

#include <cstdint>

namespace Quandrel::Engine {

/// The frame in which work for the frames to come was begun on another thread, such as a picture's decoding. That frame
/// never takes the work up, even if it has ended: whether it has by the time the frame draws depends on how busy the
/// machine is. In any later frame of a run on a clock that waits for outstanding work it has always ended, so such a run
/// draws the same frames every time. Needs a runtime.
class BegunInFrame {
public:
    BegunInFrame() : frame(Scene::Current().FrameCount()) {}

    /// Whether a frame has begun since.
    bool IsPast() const { return Scene::Current().FrameCount() > frame; }

private:
    std::int64_t frame;
};

} // namespace Quandrel::Engine
