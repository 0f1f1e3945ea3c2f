#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace Quandrel {

class Object;

namespace Detail {

/// The reference counts of one object. They outlive it for as long as a link still points at them.
class Counts {
public:
    /// Counts in a block of their own.
    explicit Counts(Object* object) : object(object) {}

    /// The counts that `Object` takes for itself: those of the block being made for it, or new ones.
    static Counts* For(Object* object);

    /// Null once the object is gone.
    Object* Target() const { return object.load(std::memory_order_acquire); }

    void AddRef() { strong.fetch_add(1, std::memory_order_relaxed); }
    bool TryAddRef();
    void Release();

    void AddWeak() { weak.fetch_add(1, std::memory_order_relaxed); }
    void ReleaseWeak();

    /// Called by the dying object.
    void Detach();

    /// Ends an object whose last reference has gone.
    void Free(Object* target);

private:
    friend class SharedBlock;

    std::atomic<Object*> object;
    std::atomic<std::int32_t> strong = 1; // starts with the creator's reference, so a constructor may hand out `this`
    std::atomic<std::int32_t> weak = 1;   // all strong references together count as one
    std::uint32_t sharedBlockSize = 0;    // of the block that holds both, when the object lies after its counts
};

/// One block for an object and its counts, which `Make` uses for small objects: one allocation rather than two. The block
/// stays until the last `Weak` has gone, so a large object gets counts of their own and gives its memory back when it dies.
/// While one lives, the first object constructed in its room takes its counts.
class SharedBlock {
public:
    /// An object of this size or less shares a block with its counts.
    static constexpr std::size_t MostShared = 1024;

    SharedBlock(std::size_t objectSize, std::size_t objectAlignment);
    SharedBlock(const SharedBlock&) = delete;
    SharedBlock& operator=(const SharedBlock&) = delete;
    /// Frees the block when no object took its counts, as when a base constructed before `Object` threw.
    ~SharedBlock();

    void* Room() const { return room; }

    /// The object made in the room must hold its counts; anything constructed in the room before the object's own `Object`
    /// base would have taken them.
    void Check(const Object& made) const;

private:
    friend Counts;

    Counts* counts;
    std::byte* room;
    std::size_t objectSize;
    bool isTaken = false;
    SharedBlock* outer; // the block of an object whose constructor is making this one
};

/// The link between a `Held` field and the object that empties it.
class HeldLink {
public:
    HeldLink(const HeldLink&) = delete;
    HeldLink& operator=(const HeldLink&) = delete;

protected:
    explicit HeldLink(Object* owner);
    ~HeldLink();

    /// A field filled after its owner was drained is emptied by the next drain.
    void OnFilled();

private:
    friend Object;

    virtual void Empty() = 0;

    Object* owner;
    HeldLink* next;
};

} // namespace Detail

/// The base of everything that has an identity and is held by `Ref`. Interfaces inherit it virtually.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// How many objects exist; it returns to where it was when a screen has closed.
    static std::int64_t LiveCount();

    /// The end of the frame: finishes and lets go of every retired object, also those retired meanwhile. Main thread only.
    static void Drain();

    /// Keeps this object alive until the next drain, which calls `OnDrained` and empties its `Held` fields.
    /// Disposing a scope does this.
    void Retire();

    Detail::Counts& ReferenceCounts() const { return *counts; }

protected:
    Object();

    /// Runs in the drain that follows `Retire`, while the `Held` fields are still filled.
    virtual void OnDrained() {}

private:
    friend Detail::HeldLink;

    void FinishRetiring();

    Detail::Counts* counts;
    Detail::HeldLink* heldFields = nullptr;
    bool isParked = false;
    bool isDrained = false;
};

} // namespace Quandrel
