#pragma once

#include "Presentation/Initialisation/InitContext.h"
#include "Quandrel.Core/Async/Task.h"

namespace Quandrel::Games::Vtx {

// The stages of the start-up, in their order. Each runs once, and what it sets up lasts until the root scope ends.

/// The frame rate, the fixed step and the facts of the device.
struct ENGINE_PLAYER {
    static void Init(const InitContext& context);
};

/// The loggers. Entries from Error up go to the telemetry function and to standard error.
struct LOGGING {
    static void Init(const InitContext& context);

    // Aids to development, which the start-up does not call.
    static void InitFileLogging(const InitContext& context);
    static void RedirectStdIo(const InitContext& context);
};

/// The GUI's camera and canvases, and the root of the 3D world.
struct UI {
    static void Init(InitContext& context);
};

/// The container, from the modules of every layer.
struct IOC {
    static void Init(InitContext& context);
};

/// Hands services to the classes that the container does not make: first to the clock, behaviours and sounds, then, in
/// a later frame, to controls, labels and props.
struct STATIC_TYPES {
    static void Init(const InitContext& context);
    static void InitControls(const InitContext& context);
};

/// The bus's standing rules, and the running services, over frames.
struct SERVICES {
    static Task<> Init(const InitContext& context);
};

} // namespace Quandrel::Games::Vtx
