#pragma once

#include <cstdint>

namespace Quandrel::Engine {

/// The pages under bytes [From, To): those that hold any of them.
struct PageSpan {
    std::uintptr_t From = 0;
    std::uintptr_t To = 0;
};

/// Brings in the pages as though they were written, without writing them, so that the writes that come later find them
/// there: for a thread other than the writer's, ahead of its writes. Pages already in memory keep what they hold, so it is
/// safe beside writes to them. A system without the advice leaves the pages to the writes.
void BringInPages(PageSpan span) noexcept;
/// Brings in the pages of a mapped file as though they were read, so that the reads that come later find them there: for a
/// thread other than the reader's, ahead of its reads.
void ReadInPages(PageSpan span) noexcept;

} // namespace Quandrel::Engine
