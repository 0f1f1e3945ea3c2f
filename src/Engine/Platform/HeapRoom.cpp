#include "Engine/Platform/HeapRoom.h"

#include "Quandrel.Core/Async/Meanwhile.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ranges>
#include <vector>

namespace Quandrel::Engine {

namespace {

/// Where the main heap ends, which only the allocator moves.
std::uintptr_t HeapEnd() {
    return reinterpret_cast<std::uintptr_t>(sbrk(0));
}

/// The free room at the top of the main heap.
std::size_t RoomAtTop() {
    return mallinfo2().keepcost;
}

/// Where the room begins once it is at least `bytes`. Blocks this small come from the heap rather than from mappings of
/// their own; the first that the room cannot hold grows the heap, by as much again as the allocator is told to leave free
/// above it. Freed from the top down, they join the room, which stays while it is under the size at which the allocator
/// trims it. A heap of another allocator, which tells nothing of its room, is left as it is, after no more blocks than
/// would fill the room.
std::uintptr_t GrowRoom(std::size_t bytes) {
    constexpr std::size_t BlockBytes = std::size_t{64} << 10;
    std::vector<void*> blocks;
    blocks.reserve(bytes / BlockBytes + 1);
    while (RoomAtTop() < bytes && blocks.size() <= bytes / BlockBytes) {
        blocks.push_back(std::malloc(BlockBytes));
    }
    for (void* block : std::views::reverse(blocks)) {
        std::free(block);
    }
    return HeapEnd() - RoomAtTop();
}

} // namespace

HeapRoom::HeapRoom() {
    const std::uintptr_t room = GrowRoom(Ahead);
    broughtInTo = HeapEnd();
    BringInMeanwhile({.From = room, .To = broughtInTo});
}

void HeapRoom::KeepUp() {
    const std::uintptr_t end = HeapEnd();
    // Trimmed, the heap's new pages begin at its end.
    broughtInTo = std::min(broughtInTo, end);
    if (end == broughtInTo || (bringingIn.valid() && bringingIn.wait_for(std::chrono::seconds(0)) != std::future_status::ready)) {
        return;
    }
    // Only the room: what lies below it is blocks, which their holders bring in as far as they write them, and may never.
    BringInMeanwhile({.From = std::max(broughtInTo, end - std::min(end, Ahead)), .To = end});
    broughtInTo = end;
}

void HeapRoom::BringInMeanwhile(PageSpan pages) {
    bringingIn = RunMeanwhile([pages] { BringInPages(pages); });
}

void HeapRoom::GiveBackFreePages() {
    malloc_trim(Ahead);
}

} // namespace Quandrel::Engine
