#pragma once

#include "Engine/Platform/SmallBlocksRuns.h"

#include <array>
#include <atomic>
#include <cstddef>

namespace Quandrel::Engine {

/// The small blocks that one thread takes and frees by the thousand as screens are made and torn down. Each size keeps
/// the blocks freed of it in a list of its own, so that taking or freeing one is a few instructions and nothing is
/// sorted or joined to its neighbours, however many a frame frees. Room comes from the heap a run at a time and stays:
/// a freed block waits for the next request of its size. The runs are known by their address, so that telling a block
/// of these from one of the heap reads nothing of the heap's. Only the thread that owns them takes blocks and frees them
/// into the lists; another thread hands a freed one back, and the owner takes those up when a list runs dry.
class SmallBlocks {
public:
    /// The largest request served. The larger, fewer and longer-lived, are the heap's.
    static constexpr std::size_t Largest = 504;

    constexpr SmallBlocks() = default;
    /// Gives its runs back to the heap: only once none of its blocks is in use.
    ~SmallBlocks();
    SmallBlocks(const SmallBlocks&) = delete;
    SmallBlocks& operator=(const SmallBlocks&) = delete;

    /// A block of at least `bytes`, at most `Largest`, aligned as the heap's are; none when the heap has no room.
    void* Take(std::size_t bytes) noexcept;
    /// Frees a block of these on the owner's thread.
    void Give(void* block) noexcept;
    /// Frees a block of these on any other thread.
    void HandBack(void* block) noexcept;

    /// Whether a block came from small blocks, these or another thread's, rather than from the heap. It reads only the
    /// runs' marks.
    static bool Holds(const void* block) noexcept { return SmallBlocksRuns::Holds(block); }

private:
    /// Sizes go by this much. A block begins with a word that holds its size; its room follows.
    static constexpr std::size_t Step = 16;
    static constexpr std::size_t HeaderBytes = 8;
    static constexpr std::size_t Sizes = (Largest + HeaderBytes) / Step + 1;

    void* TakeAnew(std::size_t size) noexcept;
    /// Takes the next run from the heap and marks it; false when either has no room.
    bool TakeRun() noexcept;
    void TakeUpHandedBack() noexcept;

    std::array<void*, Sizes> freed{};
    /// The last run taken, which begins with a `RunHead`.
    std::byte* lastRun = nullptr;
    std::byte* runAt = nullptr;
    std::byte* runEnd = nullptr;
    std::atomic<void*> handedBack = nullptr;
};

/// Has the global `new` and `delete` serve this thread's small blocks from `SmallBlocks`, and every other thread's,
/// and every larger block, from the heap. The first thread to ask is the only one served.
void ServeSmallBlocksOnThisThread() noexcept;

} // namespace Quandrel::Engine
