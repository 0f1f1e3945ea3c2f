#pragma once

#include "Quandrel.Core/Lifetime/Object.h"

#include <type_traits>
#include <utility>

namespace Quandrel {

/// A field that could close a cycle of references: `Held<Action> onTap{this};`, `Held<Ref<Presenter>> presenter{this};`.
/// It is used like a `T`, and is emptied at the end of the frame in which its owner was disposed.
template <class T>
class Held final : public T, private Detail::HeldLink {
public:
    explicit Held(Object* owner) : T(), HeldLink(owner) {}
    Held(Object* owner, T value) : T(std::move(value)), HeldLink(owner) {}

    Held& operator=(const Held& other) { return *this = static_cast<const T&>(other); }

    template <class U = T>
        requires std::is_assignable_v<T&, U> && (!std::is_same_v<std::remove_cvref_t<U>, Held>)
    Held& operator=(U&& value) {
        static_cast<T&>(*this) = std::forward<U>(value);
        OnFilled();
        return *this;
    }

    /// Empties the field and returns what it held.
    T Take() { return std::exchange(static_cast<T&>(*this), T()); }

private:
    void Empty() override { Take(); }
};

} // namespace Quandrel
