#include "Engine/Platform/ZeroedAllocator.h"

#include "Engine/Platform/Pages.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace Quandrel::Engine {

namespace {

/// From this size on a room is pages of its own, as the heap gives a block of this size anyway: the heap would clear a
/// reused block by writing into all of it. A smaller room takes the heap's free blocks, which are in memory already.
constexpr std::size_t SmallestMappedRoom = std::size_t{2} << 20;

} // namespace

void* TakeZeroedRoom(std::size_t bytes) {
    if (bytes < SmallestMappedRoom) {
        void* room = std::calloc(bytes == 0 ? 1 : bytes, 1);
        if (room == nullptr) {
            throw std::bad_alloc();
        }
        return room;
    }
    void* room = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (room == MAP_FAILED) {
        throw std::bad_alloc();
    }
    return room;
}

void GiveBackZeroedRoom(void* room, std::size_t bytes) noexcept {
    if (bytes < SmallestMappedRoom) {
        std::free(room);
    } else {
        munmap(room, bytes);
    }
}

void BringInZeroedRoom(void* room, std::size_t roomBytes, std::size_t from, std::size_t to) noexcept {
    to = std::min(to, roomBytes);
    if (roomBytes < SmallestMappedRoom || from >= to) {
        return;
    }
    // Whole pages, all inside the mapping, which is whole pages itself.
    const auto start = reinterpret_cast<std::uintptr_t>(room);
    BringInPages({.From = start + from, .To = start + to});
}

} // namespace Quandrel::Engine
