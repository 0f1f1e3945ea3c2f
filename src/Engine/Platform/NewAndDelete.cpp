// The global `new` and `delete`: the served thread's small blocks from its `SmallBlocks`, everything else from the heap.
// Under a sanitizer its own allocator stays in charge, which checks every block.
#include "Engine/Platform/SmallBlocks.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)

namespace Quandrel::Engine {

void ServeSmallBlocksOnThisThread() noexcept {}

} // namespace Quandrel::Engine

#else

namespace Quandrel::Engine {

namespace {

/// Never destroyed: blocks are freed until the last thread ends.
union Lasting {
    constexpr Lasting() : Blocks() {}
    ~Lasting() {}
    SmallBlocks Blocks;
};

constinit Lasting lasting;
constinit SmallBlocks& served = lasting.Blocks;
constinit std::atomic<bool> servesAThread = false;
// Read by every `new` and `delete`: in the program's own block of thread storage, a fixed offset away.
constinit thread_local bool servesThisThread __attribute__((tls_model("initial-exec"))) = false;

void* TakeFromTheHeap(std::size_t bytes) {
    while (true) {
        if (void* const block = std::malloc(bytes == 0 ? 1 : bytes)) {
            return block;
        }
        const std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) {
            throw std::bad_alloc();
        }
        handler();
    }
}

void* Take(std::size_t bytes) {
    if (bytes <= SmallBlocks::Largest && servesThisThread) {
        if (void* const block = served.Take(bytes)) {
            return block;
        }
    }
    return TakeFromTheHeap(bytes);
}

void* TakeOrNone(std::size_t bytes) noexcept {
    try {
        return Take(bytes);
    } catch (...) {
        return nullptr;
    }
}

void Free(void* block) noexcept {
    if (block == nullptr) {
        return;
    }
    if (!SmallBlocks::Holds(block)) {
        std::free(block);
    } else if (servesThisThread) {
        served.Give(block);
    } else {
        served.HandBack(block);
    }
}

} // namespace

void ServeSmallBlocksOnThisThread() noexcept {
    if (servesThisThread || servesAThread.exchange(true)) {
        return;
    }
    servesThisThread = true;
}

} // namespace Quandrel::Engine

using Quandrel::Engine::Free;
using Quandrel::Engine::Take;
using Quandrel::Engine::TakeOrNone;

void* operator new(std::size_t bytes) {
    return Take(bytes);
}
void* operator new[](std::size_t bytes) {
    return Take(bytes);
}
void* operator new(std::size_t bytes, const std::nothrow_t& /*none*/) noexcept {
    return TakeOrNone(bytes);
}
void* operator new[](std::size_t bytes, const std::nothrow_t& /*none*/) noexcept {
    return TakeOrNone(bytes);
}
void operator delete(void* block) noexcept {
    Free(block);
}
void operator delete[](void* block) noexcept {
    Free(block);
}
void operator delete(void* block, std::size_t /*bytes*/) noexcept {
    Free(block);
}
void operator delete[](void* block, std::size_t /*bytes*/) noexcept {
    Free(block);
}
void operator delete(void* block, const std::nothrow_t& /*none*/) noexcept {
    Free(block);
}
void operator delete[](void* block, const std::nothrow_t& /*none*/) noexcept {
    Free(block);
}

#endif
