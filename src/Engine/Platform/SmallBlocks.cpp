#include "Engine/Platform/SmallBlocks.h"

#include <cstdint>
#include <cstdlib>

namespace Quandrel::Engine {

namespace {

/// Room that the blocks are cut from, taken from the heap: its free room at the top is in memory ahead of the writes.
/// Of it, the whole kilobytes are the run's, which the marks can cover; the heap's own records lie outside them.
constexpr std::size_t RunBytes = std::size_t{64} << 10;
constexpr std::uintptr_t Granule = SmallBlocksRuns::GranuleBytes;

/// What a run begins with.
struct RunHead {
    std::byte* Before;
    void* Taken;
};

RunHead& HeadOf(std::byte* run) {
    return *reinterpret_cast<RunHead*>(run);
}

std::uintptr_t EndOf(const RunHead& head) {
    return (reinterpret_cast<std::uintptr_t>(head.Taken) + RunBytes) & ~(Granule - 1);
}

std::uint64_t& HeaderOf(void* block) {
    return static_cast<std::uint64_t*>(block)[-1];
}

void*& NextOf(void* block) {
    return *static_cast<void**>(block);
}

} // namespace

SmallBlocks::~SmallBlocks() {
    while (lastRun != nullptr) {
        const RunHead head = HeadOf(lastRun);
        SmallBlocksRuns::Clear(reinterpret_cast<std::uintptr_t>(lastRun), EndOf(head));
        std::free(head.Taken);
        lastRun = head.Before;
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
    if (static_cast<std::size_t>(runEnd - runAt) < blockBytes && !TakeRun()) {
        return nullptr;
    }
    void* const block = runAt + HeaderBytes;
    HeaderOf(block) = blockBytes;
    runAt += blockBytes;
    return block;
}

bool SmallBlocks::TakeRun() noexcept {
    void* const taken = std::malloc(RunBytes);
    if (taken == nullptr) {
        return false;
    }
    const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(taken) + Granule - 1) & ~(Granule - 1);
    const RunHead head{.Before = lastRun, .Taken = taken};
    if (!SmallBlocksRuns::Mark(from, EndOf(head))) {
        std::free(taken);
        return false;
    }
    auto* const run = reinterpret_cast<std::byte*>(from);
    HeadOf(run) = head;
    lastRun = run;
    // The first block's header after the head, so that its room is aligned as the run is.
    runAt = run + Step - HeaderBytes + sizeof(RunHead);
    runEnd = reinterpret_cast<std::byte*>(EndOf(head));
    return true;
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
