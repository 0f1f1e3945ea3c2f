/*
 * Looks up the windows of a flight, by kind or by step number. An optional window that the flight
 * lacks comes back empty, just as kind `None` does.
 */
#include "Game/Shots/Timings/ShotTimingWindows.h"

namespace Quandrel::Games::Vtx::Game {

std::optional<ShotTimingWindow> ShotTimingWindows::TryGet(ShotTimingWindowKind kind) const {
    switch (kind) {
    case ShotTimingWindowKind::InPlay: return InPlay;
    case ShotTimingWindowKind::Volley: return Volley;
    case ShotTimingWindowKind::Legal: return Legal;
    case ShotTimingWindowKind::Strike: return Strike;
    case ShotTimingWindowKind::VeryEarly: return VeryEarly;
    case ShotTimingWindowKind::Early: return Early;
    case ShotTimingWindowKind::Perfect: return Perfect;
    case ShotTimingWindowKind::Late: return Late;
    case ShotTimingWindowKind::VeryLate: return VeryLate;
    case ShotTimingWindowKind::None: break;
    }
    return std::nullopt;
}

std::optional<ShotTimingWindow> ShotTimingWindows::TryGetForStep(int stepNum) const {
    // `InPlay`, `Legal` and `Strike` overlap the windows tested here, so they are left out;
    // `TryGet` returns them. A step that no tested window contains gives nothing.
    if (Volley.Contains(stepNum)) {
        return Volley;
    }
    for (const auto* window : {&VeryEarly, &Early, &Perfect, &Late, &VeryLate}) {
        if (*window && (*window)->Contains(stepNum)) {
            return *window;
        }
    }
    return std::nullopt;
}

} // namespace Quandrel::Games::Vtx::Game
