#include "Drive/FrameCosts.h"

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Quandrel::Games::Vtx::Drive {

namespace {

/// Processor time is never negative; the clamp only keeps a page's index in range.
std::int64_t Microseconds(double milliseconds) {
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(std::round(milliseconds * 1000)));
}

} // namespace

std::pmr::memory_resource* FrameCosts::PageRoom() {
    // Address space only: a page of it is in memory once a count is written there. Past it, pages come from the heap.
    static constexpr std::size_t Size = std::size_t{64} << 20;
    static void* const start = mmap(nullptr, Size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    static std::pmr::monotonic_buffer_resource room =
        start == MAP_FAILED ? std::pmr::monotonic_buffer_resource() : std::pmr::monotonic_buffer_resource(start, Size);
    return &room;
}

void FrameCosts::Add(const Engine::FrameStats& frame) {
    const std::int64_t microseconds = Microseconds(frame.CpuMilliseconds);
    ++pages[microseconds / PageMicroseconds][microseconds % PageMicroseconds];
    maxMilliseconds = frames == 0 ? frame.CpuMilliseconds : std::max(maxMilliseconds, frame.CpuMilliseconds);
    maxDrawCalls = frames == 0 ? frame.DrawCalls : std::max(maxDrawCalls, frame.DrawCalls);
    ++frames;
    drawnFrames += frame.IsDrawn ? 1 : 0;
}

void FrameCosts::Clear() {
    for (auto& [first, counts] : pages) {
        counts.fill(0);
    }
    frames = 0;
    drawnFrames = 0;
    maxMilliseconds = 0;
    maxDrawCalls = 0;
}

double FrameCosts::Percentile(double fraction) const {
    if (frames == 0) {
        return 0;
    }

    // The rank among the frames sorted by time, from 1.
    auto rank = static_cast<std::int64_t>(std::ceil(fraction * static_cast<double>(frames)));
    for (const auto& [index, counts] : pages) {
        for (std::int64_t offset = 0; offset < PageMicroseconds; ++offset) {
            rank -= counts[offset];
            if (rank <= 0) {
                return static_cast<double>(index * PageMicroseconds + offset) / 1000;
            }
        }
    }
    return std::round(maxMilliseconds * 1000) / 1000;
}

Json FrameCosts::Summary() const {
    return Json::Object({
        {"frames", frames},
        {"drawnFrames", drawnFrames},
        {"frameMsP50", Percentile(0.5)},
        {"frameMsP99", Percentile(0.99)},
        {"frameMsMax", std::round(maxMilliseconds * 1000) / 1000},
        {"drawCallsMax", maxDrawCalls},
    });
}

} // namespace Quandrel::Games::Vtx::Drive
