#pragma once

#include <atomic>
#include <cstdint>

namespace Quandrel {

class Object;

namespace Detail {

/// The reference counts of one object. They outlive it for as long as a link still points at them.
class Counts {
public:
    explicit Counts(Object* object) : object(object) {}

    /// Null once the object is gone.
    Object* Target() const { return object.load(std::memory_order_acquire); }

    void AddRef() { strong.fetch_add(1, std::memory_order_relaxed); }
    bool TryAddRef();
    void Release();

    void AddWeak() { weak.fetch_add(1, std::memory_order_relaxed); }
    void ReleaseWeak();

    /// Called by the dying object.
    void Detach();

private:
    std::atomic<Object*> object;
    std::atomic<std::int32_t> strong = 1; // starts with the creator's reference, so a constructor may hand out `this`
    std::atomic<std::int32_t> weak = 1;   // all strong references together count as one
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
