/*
 * Checks that a vector using ZeroedAllocator reads as zero where nothing was written, keeps what
 * was written, and grows within its capacity without touching the new pages. Page faults of the
 * current thread serve as the measure, and are compared only where FaultsAreTouchesAlone holds.
 */
#include "Engine/Platform/ZeroedAllocator.h"
#include "Engine/Support/Faults.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

namespace Quandrel::Engine {
namespace {

using Bytes = std::vector<std::uint8_t, ZeroedAllocator<std::uint8_t>>;

TEST(ZeroedAllocatorTest, ABufferGrownIntoItsRoomReadsClearKeepsWhatWasWrittenAndWritesNothingToGrow) {
    // From the heap, and pages of their own.
    for (const std::size_t size : {std::size_t{100}, std::size_t{4} << 20}) {
        SCOPED_TRACE(size);
        Bytes bytes;
        bytes.reserve(size);
        bytes.resize(size / 4);
        bytes[0] = 7;
        bytes[size / 4 - 1] = 9;

        const long before = MinorFaultsOfThisThread();
        // The capacity was reserved above, so nothing moves. For the 4 MiB buffer this adds 3 MiB,
        // or 768 pages of 4096 bytes; writing zeros there would fault far more than the three
        // times allowed.
        bytes.resize(size);
        if (FaultsAreTouchesAlone && size >= std::size_t{1} << 20) {
            EXPECT_LT(MinorFaultsOfThisThread() - before, 4);
        }
        EXPECT_EQ(bytes[0], 7);
        EXPECT_EQ(bytes[size / 4 - 1], 9);
        // With the two marks cleared, one check for zeros covers the whole buffer.
        bytes[size / 4 - 1] = 0;
        bytes[0] = 0;
        EXPECT_THAT(bytes, testing::Each(0));

        // A value given is written.
        const Bytes filled(size, std::uint8_t{5});
        EXPECT_THAT(filled, testing::Each(5));
    }
}

TEST(ZeroedAllocatorTest, PagesBroughtInOnAnotherThreadReadClearAndTakeWritesWithoutFaultingTheWriter) {
    constexpr std::size_t Size = std::size_t{4} << 20;
    Bytes bytes;
    bytes.reserve(Size);
    bytes.resize(Size);
    bytes[1000] = 3;
    // The range starts at a byte already written, whose value must survive. It ends just past Size
    // / 2 because the loop below also touches the page there, its 513th. Joining first makes sure
    // that the pages are in before faults are counted.
    std::thread([&] { BringInZeroedRoom(bytes.data(), bytes.capacity(), 1000, Size / 2 + 1); }).join();

    const long before = MinorFaultsOfThisThread();
    for (std::size_t at = 0; at <= Size / 2; at += 4096) {
        EXPECT_EQ(bytes[at + 1], 0);
        bytes[at + 1] = 1;
    }
    if (FaultsAreTouchesAlone) {
        EXPECT_LT(MinorFaultsOfThisThread() - before, 4);
    }
    EXPECT_EQ(bytes[1000], 3);
}

} // namespace
} // namespace Quandrel::Engine
