#include "Quandrel.Core/Lifetime/Object.h"

#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/Lifetime/PostponedFrees.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <deque>
#include <exception>
#include <iterator>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define QUANDREL_POISONS_SHARED_BLOCKS 1
#endif
#endif

namespace Quandrel {

namespace {

constinit std::atomic<std::int64_t> liveCount = 0;

/// What the main thread retires needs no lock, and a torn-down screen is thousands of objects; other threads retire rarely.
/// The lists keep their room from frame to frame: growing one to thousands again in each teardown costs as much as a fifth
/// of the drain, in copying and in the allocator's sorting of the small blocks that were freed before.
struct RetiredObjects {
    std::vector<Ref<Object>> OnMainThread;
    std::vector<Ref<Object>> Draining;
    std::mutex Mutex;
    std::vector<Ref<Object>> Elsewhere;
};

/// Never destroyed: objects may still retire while statics are torn down.
RetiredObjects& Retired() {
    static auto* const retired = new RetiredObjects;
    return *retired;
}

/// Main thread only. Fills the given batch, emptied by the caller, so that its room serves the next one.
void TakeRetired(std::vector<Ref<Object>>& batch) {
    RetiredObjects& retired = Retired();
    batch.swap(retired.OnMainThread);
    const std::lock_guard lock(retired.Mutex);
    std::ranges::move(retired.Elsewhere, std::back_inserter(batch));
    retired.Elsewhere.clear();
}

/// An object whose last reference has gone, and the counts that it still detaches from.
struct Postponed {
    Object* Target;
    Detail::Counts* Counts;
};

thread_local int postponing = 0;
thread_local std::deque<Postponed> postponed;

/// What waits to be freed was mostly last touched a screen ago and has left the cache, and freeing an object reads it from
/// one miss to the next. So the queue brings the objects a few places ahead of the one that it frees into the cache, as far
/// as a scene object goes, and their misses overlap rather than follow one another: a frame's freeing takes an eighth less.
constexpr std::size_t FetchedAhead = 8;
constexpr std::size_t FetchedBytes = 320;
constexpr std::size_t CacheLineBytes = 64;

void FetchIntoCache(const Postponed& object) {
    __builtin_prefetch(object.Counts);
    const auto* const start = reinterpret_cast<const std::byte*>(object.Target);
    for (std::size_t offset = 0; offset < FetchedBytes; offset += CacheLineBytes) {
        __builtin_prefetch(start + offset);
    }
}

/// The block whose room is being filled on this thread, if any.
thread_local constinit Detail::SharedBlock* filling = nullptr;

constexpr std::size_t RoundUp(std::size_t size, std::size_t alignment) {
    return (size + alignment - 1) / alignment * alignment;
}

} // namespace

namespace Detail {

Counts* Counts::For(Object* object) {
    SharedBlock* const block = filling;
    const auto* const at = static_cast<const std::byte*>(static_cast<const void*>(object));
    if (block != nullptr && !block->isTaken && at >= block->room && at < block->room + block->objectSize) {
        block->isTaken = true;
        block->counts->object.store(object, std::memory_order_relaxed);
        return block->counts;
    }
    return new Counts(object);
}

bool Counts::TryAddRef() {
    std::int32_t count = strong.load(std::memory_order_relaxed);
    while (count > 0 && Target() != nullptr) {
        if (strong.compare_exchange_weak(count, count + 1, std::memory_order_acquire)) {
            return true;
        }
    }
    return false;
}

void Counts::Release() {
    if (strong.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        Object* const target = object.exchange(nullptr);
        if (target != nullptr && postponing > 0) {
            postponed.push_back({target, this});
            return;
        }
        Free(target);
    }
}

void Counts::Free(Object* target) {
    if (sharedBlockSize == 0) {
        delete target;
    } else if (target != nullptr) {
        std::destroy_at(target);
#ifdef QUANDREL_POISONS_SHARED_BLOCKS
        // What is left of the object until the last weak link goes must not be read.
        __asan_poison_memory_region(this + 1, sharedBlockSize - sizeof(Counts));
#endif
    }
    ReleaseWeak();
}

void Counts::ReleaseWeak() {
    if (weak.fetch_sub(1, std::memory_order_acq_rel) == 1) {
#ifdef QUANDREL_POISONS_SHARED_BLOCKS
        if (sharedBlockSize != 0) {
            __asan_unpoison_memory_region(this + 1, sharedBlockSize - sizeof(Counts));
        }
#endif
        std::destroy_at(this);
        ::operator delete(this); // counts of their own come from a plain `new`, and a shared block from `operator new`
    }
}

void Counts::Detach() {
    // An object that dies on the stack, as a field or in a throwing constructor still has its creator's reference.
    if (object.exchange(nullptr) != nullptr) {
        Release();
    }
}

SharedBlock::SharedBlock(std::size_t objectSize, std::size_t objectAlignment) : objectSize(objectSize), outer(filling) {
    const std::size_t offset = RoundUp(sizeof(Counts), objectAlignment);
    void* const block = ::operator new(offset + objectSize);
    counts = ::new (block) Counts(nullptr);
    counts->sharedBlockSize = static_cast<std::uint32_t>(offset + objectSize);
    room = static_cast<std::byte*>(block) + offset;
    filling = this;
}

SharedBlock::~SharedBlock() {
    filling = outer;
    if (!isTaken) {
        std::destroy_at(counts);
        ::operator delete(counts);
    }
}

void SharedBlock::Check(const Object& made) const {
    if (&made.ReferenceCounts() != counts) {
        std::fputs("An object was constructed in the room of another before the other's own base.\n", stderr);
        std::terminate();
    }
}

HeldLink::HeldLink(Object* owner) : owner(owner), next(std::exchange(owner->heldFields, this)) {}

HeldLink::~HeldLink() {
    HeldLink** link = &owner->heldFields;
    while (*link != this) {
        link = &(*link)->next;
    }
    *link = next;
}

void HeldLink::OnFilled() {
    if (owner->isDrained) {
        owner->Retire();
    }
}

void ThrowNullReference() {
    throw std::logic_error("Object reference not set to an instance of an object.");
}

} // namespace Detail

PostponingFrees::PostponingFrees() {
    ++postponing;
}

PostponingFrees::~PostponingFrees() {
    --postponing;
}

bool FreePostponed(std::size_t most) {
    const PostponingFrees postpone;
    for (std::size_t freed = 0; !postponed.empty(); ++freed) {
        if (freed == most) {
            return false;
        }
        if (postponed.size() > FetchedAhead) {
            FetchIntoCache(postponed[FetchedAhead]);
        }
        const Postponed next = postponed.front();
        postponed.pop_front();
        next.Counts->Free(next.Target);
    }
    return true;
}

std::size_t PostponedFreesLeft() {
    return postponed.size();
}

Object::Object() : counts(Detail::Counts::For(this)) {
    liveCount.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object() {
    liveCount.fetch_sub(1, std::memory_order_relaxed);
    counts->Detach();
}

std::int64_t Object::LiveCount() {
    return liveCount.load();
}

void Object::Retire() {
    const std::atomic_ref parked(isParked);
    if (parked.exchange(true, std::memory_order_acq_rel)) {
        return;
    }
    if (!counts->TryAddRef()) {
        parked.store(false, std::memory_order_release);
        return;
    }

    RetiredObjects& retired = Retired();
    if (MainThread::IsCurrent()) {
        retired.OnMainThread.push_back(Adopt(this));
    } else {
        const std::lock_guard lock(retired.Mutex);
        retired.Elsewhere.push_back(Adopt(this));
    }
}

void Object::Drain() {
    // The batch takes the room that the last drain gave back, and gives it back, empty.
    std::vector<Ref<Object>> batch = std::exchange(Retired().Draining, {});

    // A loop, not a recursion: each link of an abandoned chain retires the next one.
    for (TakeRetired(batch); !batch.empty(); TakeRetired(batch)) {
        for (const Ref<Object>& object : batch) {
            if (!object.IsEnded()) {
                object->FinishRetiring();
            }
        }
        batch.clear();
    }
    // The two lists take turns, and a teardown retires thousands at once into whichever the main thread holds: it keeps the
    // larger room, so that it does not grow to thousands again, with a copy at each step.
    std::vector<Ref<Object>>& onMainThread = Retired().OnMainThread;
    if (onMainThread.empty() && onMainThread.capacity() < batch.capacity()) {
        onMainThread.swap(batch);
    }
    Retired().Draining = std::move(batch);
}

void Object::FinishRetiring() {
    std::atomic_ref(isParked).store(false, std::memory_order_release);

    if (!std::exchange(isDrained, true)) {
        try {
            OnDrained();
        } catch (...) {
            QdLog::Error("Unable to finish disposing an object.", std::current_exception());
        }
    }

    for (Detail::HeldLink* field = heldFields; field != nullptr; field = field->next) {
        field->Empty();
    }
}

} // namespace Quandrel
