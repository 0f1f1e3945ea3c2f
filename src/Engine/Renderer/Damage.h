#pragma once

#include "Engine/Renderer/RenderTarget.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Quandrel::Engine {

/// Whole pixels from `Min` up to, but not including, `Max`.
struct PixelRect {
    PixelSize Min{0};
    PixelSize Max{0};

    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    double Area() const { return IsEmpty() ? 0 : static_cast<double>(Max.x - Min.x) * (Max.y - Min.y); }
    PixelRect Around(const PixelRect& other) const;
    PixelRect Intersection(const PixelRect& other) const;
    bool Overlaps(const PixelRect& other) const { return !Intersection(other).IsEmpty(); }
    bool operator==(const PixelRect&) const = default;
};

/// One step of drawing a frame as the renderer compares it with the last frame's: its look, and the pixels that it can reach.
struct StepTrace {
    std::uint64_t Look = 0;
    PixelRect Reach;
};

/// The parts of the picture where a frame's steps may give other pixels than the last frame's: wherever a step that is not in
/// both reaches, in either frame. At most `most` rectangles, which do not overlap; the picture's whole rectangle where a step
/// that changed reaches all of it.
std::vector<PixelRect> ChangedParts(std::span<const StepTrace> steps, std::span<const StepTrace> last, PixelSize size,
                                    std::size_t most);

} // namespace Quandrel::Engine
