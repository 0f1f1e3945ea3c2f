#pragma once

#include "Quandrel.Core/Lifetime/Object.h"

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace Quandrel {

namespace Detail {
[[noreturn]] void ThrowNullReference();
} // namespace Detail

template <class T>
class Weak;

/// A counted reference to an `Object`. It converts from `this`, and as a field it needs only a declaration of `T`.
/// Using a null one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    /// Shares an object that exists already; a new one comes from `Make` or `Adopt`.
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* object) : Ref(object, object != nullptr ? &object->ReferenceCounts() : nullptr) {}

    Ref(const Ref& other) : Ref(other.object, other.counts) {}
    Ref(Ref&& other) noexcept : object(std::exchange(other.object, nullptr)), counts(std::exchange(other.counts, nullptr)) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.object, other.counts) {}

    ~Ref() {
        if (counts != nullptr) {
            counts->Release();
        }
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object, other.object);
        std::swap(counts, other.counts);
        return *this;
    }

    T* Get() const { return object; }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return object != nullptr; }

    T* operator->() const {
        if (object == nullptr) {
            Detail::ThrowNullReference();
        }
        return object;
    }

    /// The same object as another of its types; null when it is none.
    template <class U>
    Ref<U> As() const {
        return Alias(dynamic_cast<U*>(object));
    }

    /// A reference to a part of the object that keeps the whole alive.
    template <class U>
    Ref<U> Alias(U* part) const {
        return Ref<U>(part, part != nullptr ? counts : nullptr);
    }

    /// Whether the object has ended while referenced, as one that lived on the stack or as a field can: the counts
    /// outlive it. Unlike a `Weak` made to ask, it changes no count.
    bool IsEnded() const { return counts != nullptr && counts->Target() == nullptr; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return counts == other.counts;
    }

    bool operator==(const T* other) const { return object == other; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;
    template <class U>
    friend Ref<U> Adopt(U* created);

    Ref(T* object, Detail::Counts* counts) : object(object), counts(counts) {
        if (counts != nullptr) {
            counts->AddRef();
        }
    }

    T* object = nullptr;
    Detail::Counts* counts = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

/// Takes over an object straight from `new`, for a factory that calls a private constructor.
template <class T>
Ref<T> Adopt(T* created) {
    Ref<T> adopted;
    adopted.object = created;
    adopted.counts = &created->ReferenceCounts();
    return adopted;
}

/// Makes an object; one that is small enough shares its block with its counts.
template <class T, class... Args>
Ref<T> Make(Args&&... args) {
    if constexpr (sizeof(T) <= Detail::SharedBlock::MostShared && alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
        const Detail::SharedBlock block(sizeof(T), alignof(T));
        T* const made = ::new (block.Room()) T(std::forward<Args>(args)...);
        block.Check(*made);
        return Adopt(made);
    } else {
        return Adopt(new T(std::forward<Args>(args)...));
    }
}

/// A link upward or sideways that keeps nothing alive: `if (const auto parent = link.Lock())`.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Weak(U* object) : Weak(object, object != nullptr ? &object->ReferenceCounts() : nullptr) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Weak(const Ref<U>& target) : Weak(target.object, target.counts) {}

    Weak(const Weak& other) : Weak(other.object, other.counts) {}
    Weak(Weak&& other) noexcept : object(std::exchange(other.object, nullptr)), counts(std::exchange(other.counts, nullptr)) {}

    ~Weak() {
        if (counts != nullptr) {
            counts->ReleaseWeak();
        }
    }

    Weak& operator=(Weak other) noexcept {
        std::swap(object, other.object);
        std::swap(counts, other.counts);
        return *this;
    }

    /// Null once the object has been freed. An object that is only disposed still locks.
    Ref<T> Lock() const {
        Ref<T> locked;
        if (counts != nullptr && counts->TryAddRef()) {
            locked.object = object;
            locked.counts = counts;
        }
        return locked;
    }

    bool IsExpired() const { return counts == nullptr || counts->Target() == nullptr; }

    /// Whether it was ever pointed at an object.
    bool IsSet() const { return counts != nullptr; }

    bool operator==(const Weak& other) const { return counts == other.counts; }

private:
    Weak(T* object, Detail::Counts* counts) : object(object), counts(counts) {
        if (counts != nullptr) {
            counts->AddWeak();
        }
    }

    T* object = nullptr;
    Detail::Counts* counts = nullptr;
};

template <class T>
Weak(T*) -> Weak<T>;

template <class T>
Weak(const Ref<T>&) -> Weak<T>;

} // namespace Quandrel

template <class T>
struct std::hash<Quandrel::Ref<T>> {
    std::size_t operator()(const Quandrel::Ref<T>& ref) const { return std::hash<T*>{}(ref.Get()); }
};
