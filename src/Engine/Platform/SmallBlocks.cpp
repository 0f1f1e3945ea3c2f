#include "Engine/Platform/SmallBlocks.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace Quandrel::Engine {

namespace {

/// What marks a block of these in the word before its room. The heap keeps there a block's size, a multiple of 16 with
/// its flags in the three lowest bits, so the fourth is always clear for a block of the heap's.
constexpr std::uint64_t Mark = 8;

/// Room that the blocks are cut from, taken from the heap: its free room at the top is in memory ahead of the writes.
constexpr std::size_t RunBytes = std::size_t{64} << 10;

std::uint64_t& HeaderOf(void* block) {
    return static_cast<std::uint64_t*>(block)[-1];
}

void*& NextOf(void* block) {
    return *static_cast<void**>(block);
}

} // namespace

SmallBlocks::~SmallBlocks() {
    while (lastRun != nullptr) {
        std::byte* const before = *reinterpret_cast<std::byte**>(lastRun);
        std::free(lastRun);
        lastRun = before;
    }
}

void* SmallBlocks::Take(std::size_t bytes) noexcept {
    const std::size_t size = (bytes + HeaderBytes + Step - 1) / Step;
    void* const block = freed[size];
    if (block == nullptr) {
        return TakeAnew(size);
    }
    freed[size] = NextOf(block);
    return block;
}

void SmallBlocks::Give(void* block) noexcept {
    const std::size_t size = HeaderOf(block) / Step;
    NextOf(block) = freed[size];
    freed[size] = block;
}

void SmallBlocks::HandBack(void* block) noexcept {
    void* next = handedBack.load(std::memory_order_relaxed);
    do {
        NextOf(block) = next;
    } while (!handedBack.compare_exchange_weak(next, block, std::memory_order_release, std::memory_order_relaxed));
}

bool SmallBlocks::Holds(const void* block) noexcept {
    std::uint64_t header = 0;
    std::memcpy(&header, static_cast<const std::byte*>(block) - HeaderBytes, sizeof header);
    return (header & Mark) != 0;
}

/// From the blocks that other threads freed, if any are of that size, or else cut from the run. What is left of a run
/// too short for the block stays unused.
void* SmallBlocks::TakeAnew(std::size_t size) noexcept {
    if (handedBack.load(std::memory_order_relaxed) != nullptr) {
        TakeUpHandedBack();
        if (void* const block = freed[size]) {
            freed[size] = NextOf(block);
            return block;
        }
    }
    const std::size_t blockBytes = size * Step;
    if (static_cast<std::size_t>(runEnd - runAt) < blockBytes) {
        auto* const run = static_cast<std::byte*>(std::malloc(RunBytes));
        if (run == nullptr) {
            return nullptr;
        }
        *reinterpret_cast<std::byte**>(run) = lastRun;
        lastRun = run;
        // The first block's header after the link to the run before, so that its room is aligned as the run is.
        runAt = run + Step - HeaderBytes;
        runEnd = run + RunBytes;
    }
    void* const block = runAt + HeaderBytes;
    HeaderOf(block) = blockBytes | Mark;
    runAt += blockBytes;
    return block;
}

void SmallBlocks::TakeUpHandedBack() noexcept {
    void* block = handedBack.exchange(nullptr, std::memory_order_acquire);
    while (block != nullptr) {
        void* const next = NextOf(block);
        Give(block);
        block = next;
    }
}

} // namespace Quandrel::Engine
