#pragma once

#include "Engine/Runtime.h"
#include "Quandrel.Core/Json/Json.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory_resource>

namespace Quandrel::Games::Vtx::Drive {

/// What the frames of a stretch of play have cost: how many there were and how many of them were drawn, their processor
/// time ranked to the microsecond, and the most draw calls.
///
/// It counts the frames of each microsecond rather than keeping each frame, so it does not grow with the length of the
/// stretch. Ranking the rounded times gives the rounded rank of the times, so the figures are those of sorting every frame.
class FrameCosts {
public:
    void Add(const Engine::FrameStats& frame);

    /// Forgets the frames, but keeps the room that counted them for the next stretch.
    void Clear();

    std::int64_t Frames() const { return frames; }

    /// `frames`, `drawnFrames`, `frameMsP50`, `frameMsP99`, `frameMsMax` (in milliseconds, to the microsecond) and
    /// `drawCallsMax`.
    Json Summary() const;

private:
    static constexpr std::int64_t PageMicroseconds = 32;
    using Page = std::array<std::uint32_t, PageMicroseconds>;

    /// The time at or under which the given share of the frames lie, in milliseconds to the microsecond.
    double Percentile(double fraction) const;

    /// Frame counts for each microsecond, by the page's first microsecond over its size. Only the pages that a frame fell
    /// in are made, so the room taken grows with the spread of the times, never with their number. A long frame of a new
    /// length makes a page well into a long game; the pages of every screen come from room of the driver's own, so that
    /// they are not left among the game's blocks in its heap, and are small, so that few of its pages are touched.
    std::pmr::map<std::int64_t, Page> pages{PageRoom()};

    static std::pmr::memory_resource* PageRoom();
    std::int64_t frames = 0;
    std::int64_t drawnFrames = 0;
    double maxMilliseconds = 0;
    int maxDrawCalls = 0;
};

} // namespace Quandrel::Games::Vtx::Drive
