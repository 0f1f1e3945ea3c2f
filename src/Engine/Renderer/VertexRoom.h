#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace Quandrel::Engine {

/// Where each mesh of a frame has its vertices in one buffer, kept from frame to frame while the mesh fits in its room, so
/// that a frame in which one mesh changes writes that mesh's vertices alone, wherever it is in the order of drawing. A mesh
/// that outgrows its room, or one that is new, takes room that another let go of, or else room at the end. Once most of
/// the buffer is room that no mesh holds, a frame places every mesh anew, one after the other.
class VertexRoom {
public:
    /// A run of vertices in the buffer.
    struct Span {
        std::uint32_t First = 0;
        std::uint32_t Count = 0;
        std::size_t End() const { return std::size_t{First} + Count; }
        bool operator==(const Span&) const = default;
    };

    /// The meshes of the last frame are those whose room the meshes of this one take again.
    void BeginFrame();
    /// Where a mesh's vertices go.
    struct Taken {
        std::size_t First = 0;
        bool Held = false;      ///< They are there already.
        bool IsNew = false;     ///< The owner's mesh had no room in the last frame.
        bool LooksHeld = false; ///< They are there but for their positions.
    };
    /// Where the `count` vertices of the owner's mesh go in this frame, in the order of drawing; held when they were last
    /// written there by `placement`, a number that only these vertices have, and held but for their positions when they
    /// were last written there with `look`, which only vertices that differ in their positions alone share.
    Taken Take(const void* owner, std::uint64_t placement, std::uint64_t look, std::size_t count) {
        // Most meshes come in the same order as in the last frame, and keep their slots where they are.
        if (!isOutOfOrder && taken < slots.size() && slots[taken].Owner == owner && slots[taken].Room.Count >= count) {
            Slot& slot = slots[taken++];
            held += slot.Room.Count;
            const bool isHeld = std::exchange(slot.Placement, placement) == placement;
            return {slot.Room.First, isHeld, false, std::exchange(slot.Look, look) == look};
        }
        return TakeOutOfOrder(owner, placement, look, count);
    }
    /// Lets go of the room of the last frame's meshes that this one has not taken; gives how long the buffer must be.
    std::size_t EndFrame();

private:
    /// The room of one mesh, as much as it had when it took it, and by which placement and with which look it was last
    /// written.
    struct Slot {
        const void* Owner = nullptr; ///< None once a mesh of this frame has taken it, of the last frame's.
        std::uint64_t Placement = 0;
        Span Room;
        std::uint64_t Look = 0;
    };

    /// For a mesh that is not where the last frame's order puts it, or has outgrown its room.
    Taken TakeOutOfOrder(const void* owner, std::uint64_t placement, std::uint64_t look, std::size_t count);
    /// The last frame's slot of the owner that no mesh of this one has taken, if any.
    Slot* FindKept(const void* owner);
    Slot* FindKeptByOwner(const void* owner);
    /// Whether one of the few of the last frame's slots after the next one to be taken in order is the owner's, as when a mesh
    /// before it has gone out of sight.
    bool HoldsNear(const void* owner) const;
    /// Whether one of the last frame's slots still to be taken in order is the owner's.
    bool HoldsLater(const void* owner);
    /// Fills `lastByOwner` with the places among these slots of their owners.
    void MakeByOwner(std::span<const Slot> from, std::size_t bits);
    std::size_t TakeRoom(std::size_t count);

    /// This frame's, in the order taken; beyond `taken`, while the meshes come in the last frame's order, the last frame's.
    std::vector<Slot> slots;
    std::size_t taken = 0;
    /// Once a mesh comes out of the last frame's order, the last frame's slots from there on, in their order, of which
    /// those taken since have no owner.
    bool isOutOfOrder = false;
    std::vector<Slot> lastSlots;
    /// How far ahead among `lastSlots` the owner of the next slot is expected, from the last one found; a wrapped sum, so
    /// that it may also be back.
    std::size_t shift = 0;
    /// Places in `lastSlots`, counted from 1, by the owners' addresses: made in a frame in which a slot is not near where it
    /// is expected, and so large that most owners are found at the first place looked at.
    std::vector<std::uint32_t> lastByOwner;
    bool lastByOwnerMade = false;
    /// `lastByOwner` holds the places of `byOwnerCount` slots counted from `byOwnerFrom`: while the meshes come in order,
    /// of the last frame's still to be taken when it was made, among `slots`, where each mesh that has come into sight
    /// between them since has moved them one on, and once out of order, among `lastSlots`.
    std::size_t byOwnerFrom = 0;
    std::size_t byOwnerCount = 0;
    std::vector<Span> free; ///< Room that no mesh holds, in the order of the buffer.
    std::size_t end = 0;    ///< Past the last room that is held.
    std::size_t held = 0;   ///< By this frame's meshes.
    bool repacks = false;
};

} // namespace Quandrel::Engine
