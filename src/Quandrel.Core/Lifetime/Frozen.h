#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace Quandrel {

/// A value that never changes once made, so that its copies share it: copying one costs a count, not its contents, and a
/// copy may be read on another thread while the original is replaced. To change it, make a new one, or edit it, which
/// leaves the copies that share it as they were.
template <class T>
class Frozen {
public:
    Frozen() = default;
    Frozen(T value) : value(std::make_shared<T>(std::move(value))) {}

    const T& operator*() const { return value ? *value : Empty(); }
    const T* operator->() const { return &**this; }

    /// A copy of the value, changed.
    template <std::invocable<T&> Change>
    Frozen With(Change&& change) const {
        T changed = **this;
        std::forward<Change>(change)(changed);
        return Frozen(std::move(changed));
    }

    /// The value to change in place, copied first if another holds it too: a copy taken earlier keeps what it had, and
    /// the value that nobody else holds is changed without a copy. The reference holds until this is copied.
    T& Edit() {
        if (!value || value.use_count() > 1) {
            value = std::make_shared<T>(**this);
        }
        return *value;
    }

    /// Whether the two share one value, rather than hold equal ones.
    bool Shares(const Frozen& other) const { return value == other.value; }

    bool operator==(const Frozen& other) const { return Shares(other) || **this == *other; }

private:
    static const T& Empty() {
        static const T empty{};
        return empty;
    }

    std::shared_ptr<T> value;
};

} // namespace Quandrel
