#include "Engine/Platform/Allocator.h"
#include "Engine/Platform/HeapRoom.h"
#include "Engine/Support/Faults.h"
#include "Engine/Support/ResidentPages.h"
#include "Quandrel.Core/Async/MainThread.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ranges>
#include <span>
#include <thread>
#include <vector>

namespace Quandrel::Engine {
namespace {

constexpr std::size_t BlockBytes = std::size_t{64} << 10;

/// Blocks of the heap written whole, and kept until it goes.
class WrittenBlocks {
public:
    explicit WrittenBlocks(std::size_t bytes) {
        blocks.reserve(bytes / BlockBytes);
        for (std::size_t taken = 0; taken < bytes; taken += BlockBytes) {
            blocks.push_back(std::malloc(BlockBytes));
            std::memset(blocks.back(), 1, BlockBytes);
        }
    }
    WrittenBlocks(const WrittenBlocks&) = delete;
    WrittenBlocks& operator=(const WrittenBlocks&) = delete;
    /// From the top down, so that they go back into the room rather than leave holes below it.
    ~WrittenBlocks() {
        for (void* block : std::views::reverse(blocks)) {
            std::free(block);
        }
    }

private:
    std::vector<void*> blocks;
};

/// The pages that writing blocks of `bytes` brought in.
long FaultsWriting(std::size_t bytes) {
    const long before = MinorFaultsOfThisThread();
    const WrittenBlocks written(bytes);
    return MinorFaultsOfThisThread() - before;
}

/// The room is brought in on another thread, as outstanding work that a headless run waits for between frames.
void AwaitPagesBroughtIn() {
    while (OutstandingWork::Any()) {
        std::this_thread::yield();
    }
}

class HeapRoomTest : public testing::Test {
protected:
    HeapRoomTest() { TuneAllocator(); }

    /// Half the room, written as blocks, brings in a thousand pages unless they are in memory already.
    static constexpr std::size_t HalfTheRoom = HeapRoom::Ahead / 2;
    static constexpr long FewFaults = 16;
};

TEST_F(HeapRoomTest, BlocksTakenFromTheRoomAndFromWhatTheHeapGrowsByLaterFindTheirPagesInMemory) {
    HeapRoom room;
    AwaitPagesBroughtIn();
    if (FaultsAreTouchesAlone) {
        EXPECT_LT(FaultsWriting(HalfTheRoom), FewFaults);
    }

    // Blocks that outgrow the room, by a block or two, grow the heap; the room at its new top comes in once the room has
    // kept up with it.
    const WrittenBlocks beyondTheRoom(mallinfo2().keepcost + BlockBytes);
    room.KeepUp();
    AwaitPagesBroughtIn();
    if (FaultsAreTouchesAlone) {
        EXPECT_LT(FaultsWriting(HalfTheRoom), FewFaults);
    }
}

TEST_F(HeapRoomTest, GivingBackFreePagesKeepsTheRoomInMemory) {
    HeapRoom room;
    AwaitPagesBroughtIn();
    HeapRoom::GiveBackFreePages();

    // The free room at the top of the heap, whatever holes below it went back to the system.
    const std::size_t free = mallinfo2().keepcost;
    const auto* const end = static_cast<const std::byte*>(sbrk(0));
    const std::span<const std::byte> top(end - free, free);
    if (FaultsAreTouchesAlone) {
        EXPECT_GE(free, HeapRoom::Ahead / 2);
        EXPECT_GE(ResidentPagesWithin(top), static_cast<int>(free / 4096) - 1);
    }
}

} // namespace
} // namespace Quandrel::Engine
