/*
 * Keeps a two-level bitmap of addresses: the high bits pick a leaf, the next bits one kilobyte's
 * mark within it. `Mark` makes leaves on demand through `LeafOf`, while `Clear` needs them to be
 * there already. A leaf stays mapped once it is published, so readers can use its pointer without
 * a lock.
 */
#include "Engine/Platform/SmallBlocksRuns.h"

#include <sys/mman.h>

namespace Quandrel::Engine {

constinit std::array<std::atomic<SmallBlocksRuns::Marks*>, SmallBlocksRuns::Leaves> SmallBlocksRuns::leaves{};

SmallBlocksRuns::Marks* SmallBlocksRuns::LeafOf(std::uintptr_t at) noexcept {
    std::atomic<Marks*>& slot = leaves[at >> LeafShift];
    Marks* marks = slot.load(std::memory_order_relaxed);
    if (marks != nullptr) {
        return marks;
    }
    // Pages of the system's, clear until a mark is set on them: not the heap's, whose blocks the marks tell apart.
    void* const room = mmap(nullptr, sizeof(Marks), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (room == MAP_FAILED) {
        return nullptr;
    }
    auto* const made = static_cast<Marks*>(room);
    // When two threads make the same leaf, the loser unmaps its own and returns the winner's,
    // which the failed exchange has put into `marks`.
    if (!slot.compare_exchange_strong(marks, made, std::memory_order_relaxed)) {
        munmap(room, sizeof(Marks));
        return marks;
    }
    return made;
}

bool SmallBlocksRuns::Mark(std::uintptr_t from, std::uintptr_t to) noexcept {
    for (std::uintptr_t at = from; at < to; at += GranuleBytes) {
        Marks* const marks = LeafOf(at);
        if (marks == nullptr) {
            // Stops short of `at`, whose leaf is null and would be dereferenced.
            Clear(from, at);
            return false;
        }
        // Address 0x100000C00 lies in leaf 1, granule 3: word 0, bit 3.
        const std::uintptr_t granule = (at >> GranuleShift) & (GranulesPerLeaf - 1);
        marks->Words[granule / WordBits].fetch_or(std::uint64_t{1} << (granule % WordBits), std::memory_order_relaxed);
    }
    return true;
}

void SmallBlocksRuns::Clear(std::uintptr_t from, std::uintptr_t to) noexcept {
    for (std::uintptr_t at = from; at < to; at += GranuleBytes) {
        Marks* const marks = leaves[at >> LeafShift].load(std::memory_order_relaxed);
        const std::uintptr_t granule = (at >> GranuleShift) & (GranulesPerLeaf - 1);
        marks->Words[granule / WordBits].fetch_and(~(std::uint64_t{1} << (granule % WordBits)), std::memory_order_relaxed);
    }
}

} // namespace Quandrel::Engine
