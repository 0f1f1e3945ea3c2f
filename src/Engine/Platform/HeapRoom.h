#pragma once

#include "Engine/Platform/Pages.h"
#include "Quandrel.Core/Async/WorkResult.h"

#include <cstddef>
#include <cstdint>

namespace Quandrel::Engine {

/// Keeps the free room at the top of the main heap in memory ahead of the blocks that come to take it. The room's pages
/// would otherwise come in one at a time, some microseconds each, in whatever frame first writes them: a new screen's
/// first frame wrote two hundred, and the threads that read and decode beside the main one share the heap and its room.
/// The heap grows by a room's worth at a time; each time it has grown, the room at its new top is brought in on another
/// thread.
class HeapRoom {
public:
    /// About what the screens of a few minutes take from the heap anew. It is resident memory that nothing uses yet.
    static constexpr std::size_t Ahead = std::size_t{2} << 20;

    /// Grows the heap until its room is at least `Ahead`, and begins bringing it in.
    HeapRoom();
    HeapRoom(const HeapRoom&) = delete;
    HeapRoom& operator=(const HeapRoom&) = delete;
    /// Waits for the pages being brought in.
    ~HeapRoom() = default;

    /// Brings in the room at the heap's top if the heap has grown since it last did, unless it is still bringing in the
    /// pages before. The heap rarely grows: most calls cost no more than reading where it ends, so that a frame can make
    /// one.
    void KeepUp();

    /// Gives back to the system the free pages of the allocator's pools, but for the heap's room.
    static void GiveBackFreePages();

private:
    void BringInMeanwhile(PageSpan pages);

    std::uintptr_t broughtInTo = 0;
    WorkResult<void> bringingIn;
};

} // namespace Quandrel::Engine
