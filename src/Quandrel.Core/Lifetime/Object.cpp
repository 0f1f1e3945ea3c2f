#include "Quandrel.Core/Lifetime/Object.h"

#include "Quandrel.Core/Lifetime/PostponedFrees.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <deque>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Quandrel {

namespace {

constinit std::atomic<std::int64_t> liveCount = 0;

struct RetiredObjects {
    std::mutex Mutex;
    std::vector<Ref<Object>> Objects;
};

/// Never destroyed: objects may still retire while statics are torn down.
RetiredObjects& Retired() {
    static auto* const retired = new RetiredObjects;
    return *retired;
}

std::vector<Ref<Object>> TakeRetired() {
    const std::lock_guard lock(Retired().Mutex);
    return std::exchange(Retired().Objects, {});
}

/// An object whose last reference has gone, and the counts that it still detaches from.
struct Postponed {
    Object* Target;
    Detail::Counts* Counts;
};

thread_local int postponing = 0;
thread_local std::deque<Postponed> postponed;

} // namespace

namespace Detail {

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
        delete target;
        ReleaseWeak();
    }
}

void Counts::ReleaseWeak() {
    if (weak.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        delete this;
    }
}

void Counts::Detach() {
    // An object that dies on the stack, as a field or in a throwing constructor still has its creator's reference.
    if (object.exchange(nullptr) != nullptr) {
        Release();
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

bool FreePostponed(std::chrono::nanoseconds budget) {
    const PostponingFrees postpone;
    const auto start = std::chrono::steady_clock::now();
    while (!postponed.empty()) {
        if (std::chrono::steady_clock::now() - start >= budget) {
            return false;
        }
        const Postponed next = postponed.front();
        postponed.pop_front();
        delete next.Target;
        next.Counts->ReleaseWeak();
    }
    return true;
}

Object::Object() : counts(new Detail::Counts(this)) {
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
    const std::lock_guard lock(Retired().Mutex);
    if (!isParked && counts->TryAddRef()) {
        isParked = true;
        Retired().Objects.push_back(Adopt(this));
    }
}

void Object::Drain() {
    // A loop, not a recursion: each link of an abandoned chain retires the next one.
    for (auto batch = TakeRetired(); !batch.empty(); batch = TakeRetired()) {
        for (const Ref<Object>& object : batch) {
            if (!Weak<Object>(object).IsExpired()) {
                object->FinishRetiring();
            }
        }
        batch.clear();
    }
}

void Object::FinishRetiring() {
    {
        const std::lock_guard lock(Retired().Mutex);
        isParked = false;
    }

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
