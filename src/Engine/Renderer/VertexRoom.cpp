#include "Engine/Renderer/VertexRoom.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <utility>

namespace Quandrel::Engine {

namespace {

/// How far from where it is expected a mesh's slot of the last frame is looked for among those near it, before all of them
/// are looked through: a mesh shown or hidden moves those after it by one.
constexpr std::size_t LookedNear = 4;
/// How much room no mesh may hold, beyond as much as they do hold, before the meshes are placed anew: a screen closing
/// leaves its room to the next.
constexpr std::size_t FreeAtMost = 4096;

} // namespace

void VertexRoom::BeginFrame() {
    taken = 0;
    isOutOfOrder = false;
    held = 0;
    shift = 0;
    lastByOwnerMade = false;
    if (std::exchange(repacks, false)) {
        slots.clear();
        free.clear();
        end = 0;
    }
}

VertexRoom::Taken VertexRoom::TakeOutOfOrder(const void* owner, std::uint64_t placement, std::uint64_t look, std::size_t count) {
    if (!isOutOfOrder && taken < slots.size() && slots[taken].Owner == owner) {
        // In its place in the order, but grown out of its room.
        Slot& slot = slots[taken++];
        free.push_back(slot.Room);
        slot = {owner, placement, {static_cast<std::uint32_t>(TakeRoom(count)), static_cast<std::uint32_t>(count)}, look};
        held += count;
        return {slot.Room.First, false};
    }
    if (!isOutOfOrder && !HoldsNear(owner) && !HoldsLater(owner)) {
        // A mesh that comes into sight between others, as a caption does, leaves those after it in their order.
        const Slot slot{owner, placement, {static_cast<std::uint32_t>(TakeRoom(count)), static_cast<std::uint32_t>(count)}, look};
        slots.insert(slots.begin() + static_cast<std::ptrdiff_t>(taken++), slot);
        ++byOwnerFrom;
        held += count;
        return {slot.Room.First, false, true};
    }
    if (!isOutOfOrder) {
        isOutOfOrder = true;
        // The places that `HoldsLater` found, if it looked, are those of the same slots, counted from `taken` on. A wrapped
        // difference, as some of them may have been taken since.
        byOwnerFrom -= taken;
        lastSlots.assign(slots.begin() + static_cast<std::ptrdiff_t>(taken), slots.end());
        slots.resize(taken);
    }

    Slot* const kept = FindKept(owner);
    Span room{0, static_cast<std::uint32_t>(count)};
    bool isHeld = false;
    bool looksHeld = false;
    if (kept && kept->Room.Count >= count) {
        room = kept->Room;
        isHeld = kept->Placement == placement;
        looksHeld = kept->Look == look;
    } else {
        if (kept) {
            free.push_back(kept->Room);
        }
        room.First = static_cast<std::uint32_t>(TakeRoom(count));
    }
    if (kept) {
        kept->Owner = nullptr;
    }
    slots.push_back({owner, placement, room, look});
    held += room.Count;
    return {room.First, isHeld, kept == nullptr, looksHeld};
}

std::size_t VertexRoom::EndFrame() {
    // Those of the last frame that none of this one took.
    if (isOutOfOrder) {
        for (const Slot& last : lastSlots) {
            if (last.Owner) {
                free.push_back(last.Room);
            }
        }
    } else {
        for (std::size_t i = taken; i < slots.size(); ++i) {
            free.push_back(slots[i].Room);
        }
        slots.resize(taken);
    }

    // In the order of the buffer, with those that touch made one; those used up are left out.
    std::erase_if(free, [](const Span& room) { return room.Count == 0; });
    std::ranges::sort(free, {}, &Span::First);
    std::size_t kept = 0;
    for (const Span& room : free) {
        if (kept > 0 && free[kept - 1].End() == room.First) {
            free[kept - 1].Count += room.Count;
        } else {
            free[kept++] = room;
        }
    }
    free.resize(kept);
    if (!free.empty() && free.back().End() == end) {
        end = free.back().First;
        free.pop_back();
    }

    repacks = end > 2 * held + FreeAtMost;
    return end;
}

VertexRoom::Slot* VertexRoom::FindKept(const void* owner) {
    const std::size_t at = slots.size() - taken;
    const std::size_t expected = at + shift;
    if (expected < lastSlots.size() && lastSlots[expected].Owner == owner) {
        return &lastSlots[expected];
    }
    for (std::size_t distance = 1; distance <= LookedNear; ++distance) {
        for (const std::size_t i : {expected + distance, expected - distance}) {
            if (i < lastSlots.size() && lastSlots[i].Owner == owner) {
                shift = i - at;
                return &lastSlots[i];
            }
        }
    }
    Slot* const found = FindKeptByOwner(owner);
    if (found) {
        shift = static_cast<std::size_t>(found - lastSlots.data()) - at;
    }
    return found;
}

namespace {

/// Open addressing over a table of at least twice as many places as there are slots.
std::size_t ByOwnerBits(std::size_t slots) {
    return std::bit_width(std::max<std::size_t>(slots, 8)) + 1;
}

std::size_t ByOwnerHome(const void* owner, std::size_t bits) {
    return static_cast<std::size_t>((std::bit_cast<std::uintptr_t>(owner) * 0x9E3779B97F4A7C15U) >> (64 - bits));
}

} // namespace

void VertexRoom::MakeByOwner(std::span<const Slot> from, std::size_t bits) {
    const std::size_t mask = (std::size_t{1} << bits) - 1;
    lastByOwner.assign(mask + 1, 0);
    // Those already taken are left out, as they cannot be found.
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (!from[i].Owner) {
            continue;
        }
        std::size_t place = ByOwnerHome(from[i].Owner, bits);
        while (lastByOwner[place] != 0) {
            place = (place + 1) & mask;
        }
        lastByOwner[place] = static_cast<std::uint32_t>(i + 1);
    }
}

VertexRoom::Slot* VertexRoom::FindKeptByOwner(const void* owner) {
    if (!std::exchange(lastByOwnerMade, true)) {
        byOwnerFrom = 0;
        byOwnerCount = lastSlots.size();
        MakeByOwner(lastSlots, ByOwnerBits(byOwnerCount));
    }
    const std::size_t bits = ByOwnerBits(byOwnerCount);
    const std::size_t mask = (std::size_t{1} << bits) - 1;
    // Those taken since have no owner, which leaves the others of the same owner, drawn more than once, to be found.
    for (std::size_t place = ByOwnerHome(owner, bits); lastByOwner[place] != 0; place = (place + 1) & mask) {
        if (const std::size_t at = byOwnerFrom + lastByOwner[place] - 1; at < lastSlots.size() && lastSlots[at].Owner == owner) {
            return &lastSlots[at];
        }
    }
    return nullptr;
}

bool VertexRoom::HoldsNear(const void* owner) const {
    const std::size_t end = std::min(slots.size(), taken + 1 + LookedNear);
    return std::any_of(slots.begin() + static_cast<std::ptrdiff_t>(std::min(taken + 1, end)),
                       slots.begin() + static_cast<std::ptrdiff_t>(end),
                       [owner](const Slot& slot) { return slot.Owner == owner; });
}

bool VertexRoom::HoldsLater(const void* owner) {
    if (taken == slots.size()) {
        return false;
    }
    // Made over the last frame's slots still to be taken, each of which a mesh put in before it since has moved one on.
    if (!std::exchange(lastByOwnerMade, true)) {
        byOwnerFrom = taken;
        byOwnerCount = slots.size() - taken;
        MakeByOwner(std::span(slots).subspan(taken), ByOwnerBits(byOwnerCount));
    }
    const std::size_t bits = ByOwnerBits(byOwnerCount);
    const std::size_t mask = (std::size_t{1} << bits) - 1;
    for (std::size_t place = ByOwnerHome(owner, bits); lastByOwner[place] != 0; place = (place + 1) & mask) {
        if (const std::size_t at = byOwnerFrom + lastByOwner[place] - 1;
            at >= taken && at < slots.size() && slots[at].Owner == owner) {
            return true;
        }
    }
    return false;
}

std::size_t VertexRoom::TakeRoom(std::size_t count) {
    // The first room let go of that is large enough, which keeps the buffer short.
    for (Span& room : free) {
        if (room.Count >= count) {
            const std::size_t first = room.First;
            room.First += static_cast<std::uint32_t>(count);
            room.Count -= static_cast<std::uint32_t>(count);
            return first;
        }
    }
    return std::exchange(end, end + count);
}

} // namespace Quandrel::Engine
