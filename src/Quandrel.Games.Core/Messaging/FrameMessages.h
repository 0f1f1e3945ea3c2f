#pragma once

namespace Quandrel::Games {

/// Broadcast on every fixed simulation step.
struct FixedStepTick {
    float DeltaTime = 0; // seconds
};

/// Broadcast once per frame.
struct FrameTick {
    float DeltaTime = 0; // seconds
};

/// Broadcast on every hundredth frame, right after its `FrameTick`.
struct FrameTick100 {};

/// Broadcast once per frame, after all of the frame's updates.
struct LateFrameTick {
    float DeltaTime = 0; // seconds
};

/// Broadcast when a development tool draws its debug overlays.
struct EditorDrawOverlay {};

} // namespace Quandrel::Games
