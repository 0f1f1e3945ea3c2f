#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace Quandrel {

/// A value that never changes once made, so that its copies share it: copying one costs a count, not its contents, and a
/// copy may be read on another thread while the original is replaced. To change it, make a new one.
template <class T>
class Frozen {
public:
    Frozen() = default;
    Frozen(T value) : value(std::make_shared<const T>(std::move(value))) {}

    const T& operator*() const { return value ? *value : Empty(); }
    const T* operator->() const { return &**this; }

    /// A copy of the value, changed.
    template <std::invocable<T&> Change>
    Frozen With(Change&& change) const {
        T changed = **this;
        std::forward<Change>(change)(changed);
        return Frozen(std::move(changed));
    }

    /// Whether the two share one value, rather than hold equal ones.
    bool Shares(const Frozen& other) const { return value == other.value; }

    bool operator==(const Frozen& other) const { return Shares(other) || **this == *other; }

private:
    static const T& Empty() {
        static const T empty{};
        return empty;
    }

    std::shared_ptr<const T> value;
};

} // namespace Quandrel
