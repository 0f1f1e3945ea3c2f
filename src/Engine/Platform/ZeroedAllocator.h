#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace Quandrel::Engine {

/// Room that comes cleared. A large room is pages of the system's that cost nothing until first touched, and nothing
/// writes zeros into them; a small one comes from the heap.
void* TakeZeroedRoom(std::size_t bytes);
void GiveBackZeroedRoom(void* room, std::size_t bytes) noexcept;
/// Brings in the pages under bytes [from, to) of a room of `roomBytes` from `TakeZeroedRoom` as though they were
/// written, without writing them, so that the writes that come later find them there: for a thread other than the
/// writer's, ahead of its writes. Does nothing for a room from the heap. Safe beside writes to the room, not once it is
/// given back.
void BringInZeroedRoom(void* room, std::size_t roomBytes, std::size_t from, std::size_t to) noexcept;

/// For a buffer that grows, a piece at a time, into room set aside whole: an element made without a value is left as
/// the room holds it, which is clear, so that growing writes nothing and touches no page that the new elements' own
/// writes do not. A buffer that shrank and grows again without values keeps what the elements between held.
template <typename T>
    requires std::is_trivial_v<T>
class ZeroedAllocator {
public:
    using value_type = T;

    ZeroedAllocator() = default;
    template <typename U>
    ZeroedAllocator(const ZeroedAllocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(TakeZeroedRoom(count * sizeof(T))); }
    void deallocate(T* room, std::size_t count) noexcept { GiveBackZeroedRoom(room, count * sizeof(T)); }

    template <typename U>
    void construct(U* /*element*/) noexcept {}
    template <typename U, typename... Arguments>
    void construct(U* element, Arguments&&... arguments) {
        std::construct_at(element, std::forward<Arguments>(arguments)...);
    }

    friend bool operator==(const ZeroedAllocator& /*one*/, const ZeroedAllocator& /*other*/) = default;
};

} // namespace Quandrel::Engine
