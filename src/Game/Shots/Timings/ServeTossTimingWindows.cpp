/*
 * Cuts the falling part of a simulated toss into timing windows and looks them up by kind or
 * height. ServeTimingBands::At() sorts a normalised height into a band, and Calculate() uses it on
 * each step from the apex on.
 */
#include "Game/Shots/Timings/ServeTossTimingWindows.h"

#include "Quandrel.Core/Math/Numbers.h"

#include <map>
#include <ranges>

namespace Quandrel::Games::Vtx::Game {

using Kind = ServeTossTimingWindowKind;

std::optional<ServeTossTimingWindow> ServeTossTimingWindows::TryGet(Kind kind) const {
    switch (kind) {
    case Kind::VeryEarly: return VeryEarly;
    case Kind::Early: return Early;
    case Kind::Perfect: return Perfect;
    case Kind::VeryLate: return VeryLate;
    case Kind::None: break;
    }
    return std::nullopt;
}

std::optional<ServeTossTimingWindow> ServeTossTimingWindows::GetForPos(float y) const {
    // Neighbouring windows share a step, and both ends count, so a shared height goes to the
    // earlier window. What matches none of the three falls to VeryLate, which may be empty.
    for (const auto& window : {VeryEarly, Early, Perfect}) {
        if (window && window->End.Position.y <= y && y <= window->Start.Position.y) {
            return window;
        }
    }
    return VeryLate;
}

Kind ServeTimingBands::At(float posYNorm) const {
    // Each limit belongs to the band below it, and the tests rely on limits that rise from
    // VeryLate over Perfect to Early.
    if (posYNorm <= VeryLate) {
        return Kind::VeryLate;
    }
    if (posYNorm <= Perfect) {
        return Kind::Perfect;
    }
    return posYNorm <= Early ? Kind::Early : Kind::VeryEarly;
}

ServeTossTimingWindows ServeTossTimingWindowCalculator::Calculate(const ServeTossSimulation& simulation) const {
    std::map<Kind, ServeTossSimulationStep> lowestSteps;
    for (const ServeTossSimulationStep& step : simulation.Steps | std::views::drop(simulation.Apex.StepNumber)) {
        // Heights are scaled to posRange: 1.3 in a range of 0.8 to 1.8 gives 0.5. Later steps
        // overwrite earlier ones, and as the ball is falling, the lowest of each band remains.
        lowestSteps[bands.At(Over(step.Position.y - posRange.Min, posRange.Max - posRange.Min))] = step;
    }

    const auto cut = [&](Kind kind, const std::optional<ServeTossTimingWindow>& above) -> std::optional<ServeTossTimingWindow> {
        const auto lowest = lowestSteps.find(kind);
        if (lowest == lowestSteps.end()) {
            return std::nullopt;
        }
        return ServeTossTimingWindow{kind, above ? above->End : simulation.Apex, lowest->second};
    };

    ServeTossTimingWindows windows;
    // Each window starts where the one above ends, so they have to be cut from the top down.
    windows.VeryEarly = cut(Kind::VeryEarly, std::nullopt);
    windows.Early = cut(Kind::Early, windows.VeryEarly);
    windows.Perfect = cut(Kind::Perfect, windows.Early);
    windows.VeryLate = cut(Kind::VeryLate, windows.Perfect);
    return windows;
}

} // namespace Quandrel::Games::Vtx::Game
