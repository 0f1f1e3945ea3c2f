#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace Quandrel {

/// A value that its copies share until one of them is edited: copying one costs a count, not its contents, and a copy may be
/// read on another thread while the original is edited or replaced, since an edit of a shared value works on a copy of it.
template <class T>
class Frozen {
public:
    Frozen() = default;
    Frozen(T value) : value(std::make_shared<T>(std::move(value))) {}

    const T& operator*() const { return value ? *value : Empty(); }
    const T* operator->() const { return &**this; }

    /// The value to change in place, copied first if another holds it too: a copy taken earlier keeps what it had, and
    /// the value that nobody else holds is changed without a copy. The reference holds until this is replaced, or edited
    /// again once copied.
    T& Edit() {
        if (!value || value.use_count() > 1) {
            value = std::make_shared<T>(**this);
        } else {
            // The last reads of a copy let go of on another thread come before the change.
            std::atomic_thread_fence(std::memory_order_acquire);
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
