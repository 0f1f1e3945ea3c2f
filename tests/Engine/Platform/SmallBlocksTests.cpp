#include "Engine/Platform/SmallBlocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace Quandrel::Engine {
namespace {

/// A block of these, filled with a byte of its own from its first to its last.
struct Filled {
    void* Block;
    std::size_t Bytes;
    unsigned char Byte;

    bool IsWhole() const {
        const auto* const bytes = static_cast<const unsigned char*>(Block);
        for (std::size_t i = 0; i < Bytes; ++i) {
            if (bytes[i] != Byte) {
                return false;
            }
        }
        return true;
    }
};

TEST(SmallBlocksTests, EverySizeIsAlignedKnownAsOneOfTheseAndKeepsItsBytesOverManyRuns) {
    SmallBlocks blocks;
    std::vector<Filled> filled;
    // Some runs' worth of every size, each written whole, none written over by another.
    for (int round = 0; round < 8; ++round) {
        for (std::size_t bytes = 0; bytes <= SmallBlocks::Largest; ++bytes) {
            void* const block = blocks.Take(bytes);
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0U) << bytes;
            EXPECT_TRUE(SmallBlocks::Holds(block)) << bytes;
            const auto byte = static_cast<unsigned char>(filled.size() * 7 + 1);
            std::memset(block, byte, bytes);
            filled.push_back({.Block = block, .Bytes = bytes, .Byte = byte});
        }
    }
    for (const Filled& each : filled) {
        EXPECT_TRUE(each.IsWhole()) << each.Bytes;
    }
    for (const Filled& each : filled) {
        blocks.Give(each.Block);
    }
}

TEST(SmallBlocksTests, ABlockOfTheHeapIsNotOneOfThese) {
    std::vector<void*> heap;
    std::vector<void*> ours;
    {
        SmallBlocks blocks;
        // Blocks of the heap's of every kind, the last of them small ones from its top, and then more than a run's
        // worth: each run lies between the heap's blocks, right after one and right before one.
        for (int round = 0; round < 16; ++round) {
            for (const std::size_t bytes : {std::size_t{1}, std::size_t{504}, std::size_t{4096}, std::size_t{1} << 20}) {
                heap.push_back(std::malloc(bytes));
            }
            for (int i = 0; i < 64; ++i) {
                heap.push_back(std::malloc(24));
            }
            for (int i = 0; i < 130; ++i) {
                ours.push_back(blocks.Take(SmallBlocks::Largest));
            }
        }
        for (void* block : heap) {
            EXPECT_FALSE(SmallBlocks::Holds(block));
        }
        for (void* block : ours) {
            EXPECT_TRUE(SmallBlocks::Holds(block));
            blocks.Give(block);
        }
    }
    // Given back to the heap, the runs' room is the heap's again.
    for (void* block : ours) {
        EXPECT_FALSE(SmallBlocks::Holds(block));
    }
    for (void* block : heap) {
        std::free(block);
    }
}

TEST(SmallBlocksTests, AFreedBlockServesTheNextRequestOfItsSizeOnly) {
    SmallBlocks blocks;
    void* const small = blocks.Take(24);
    void* const large = blocks.Take(200);
    blocks.Give(small);
    blocks.Give(large);
    void* const other = blocks.Take(100);
    EXPECT_NE(other, small);
    EXPECT_NE(other, large);
    // A request of another number of bytes that rounds to the same size.
    EXPECT_EQ(blocks.Take(20), small);
    EXPECT_EQ(blocks.Take(190), large);
    for (void* block : {small, large, other}) {
        blocks.Give(block);
    }
}

TEST(SmallBlocksTests, BlocksHandedBackByOtherThreadsServeTheOwnerOnceItsListRunsDry) {
    SmallBlocks blocks;
    constexpr int Count = 1000;
    std::vector<void*> taken;
    for (int i = 0; i < Count; ++i) {
        taken.push_back(blocks.Take(40));
    }
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([&blocks, &taken, thread] {
            for (int i = thread; i < Count; i += 4) {
                blocks.HandBack(taken[i]);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    std::set<void*> again;
    for (int i = 0; i < Count; ++i) {
        again.insert(blocks.Take(40));
    }
    EXPECT_EQ(again, std::set<void*>(taken.begin(), taken.end()));
    for (void* block : again) {
        blocks.Give(block);
    }
}

} // namespace
} // namespace Quandrel::Engine
