#include "Engine/Platform/Allocator.h"

#include "Engine/Platform/HeapRoom.h"
#include "Engine/Platform/SmallBlocks.h"

#include <malloc.h>

#include <cstddef>
#include <new>

namespace Quandrel::Engine {

/// Left to itself the allocator learns to keep freed pictures, and the process never shrinks after a screen has closed.
/// Blocks from a quarter of a megabyte up, pictures and the software device's copies of them and its full-screen targets,
/// get mappings of their own, which go back to the system when they are freed: in the pools they left holes that stayed
/// in memory, 6 to 7 MB over a match. None of them is taken and freed in every frame. Small blocks it must keep: a
/// software device takes and frees megabytes of them in every frame. And it would give a pool of its own to each of the
/// threads that decode, read and write beside the main one, up to eight a core, each keeping what it once held; two
/// pools serve them as well. The main heap grows by a room's worth at a time, whose pages are brought in away from the
/// frames. A small block that the thread does not keep at hand is joined to the free room beside it as it is freed, in the
/// frame that frees it, rather than set aside for a later request to sort: freed a share a frame, a closed screen's
/// thousands of blocks were otherwise tidied all at once by the next frame that asked for a large one. The main thread's
/// small blocks, which its frames take and free by the thousand, do not go to the heap at all.
void TuneAllocator() {
    constexpr int Kilobyte = 1 << 10;
    constexpr int Megabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 256 * Kilobyte);
    mallopt(M_TRIM_THRESHOLD, 32 * Megabyte);
    mallopt(M_TOP_PAD, static_cast<int>(HeapRoom::Ahead));
    mallopt(M_ARENA_MAX, 2);
    mallopt(M_MXFAST, 0);
    ServeSmallBlocksOnThisThread();
}

/// A block freed by the thread, joined to the free room beside it, waits with the others in one list for a request that
/// the allocator's lists of blocks by size cannot serve, which then sorts every block waiting before it chooses one:
/// thousands of them after a screen's freeing, some tens of microseconds in whatever frame first asks. A request a little
/// over a kilobyte, too large for the blocks that the thread keeps at hand and for the lists of small blocks, is such a
/// one, and is given straight back with its block unwritten. Its size is an odd one, which a waiting block seldom fits
/// exactly: one that does ends the sorting early, and the rest wait for the next frame that frees. It is asked of the
/// global operator new itself, which the compiler keeps, where it may leave out a pair of malloc and free that nothing
/// reads.
void TidyFreedBlocks() {
    constexpr std::size_t SortingRequest = 1128;
    ::operator delete(::operator new(SortingRequest));
}

} // namespace Quandrel::Engine
