#pragma once

namespace Quandrel::Games::Vtx {

/// A value before and after an operation, so that a screen can animate from one to the other.
template <class T>
struct UpdatedField {
    T OldValue{};
    T NewValue{};

    constexpr bool HasUpdated() const { return NewValue != OldValue; }
    constexpr bool NotUpdated() const { return !HasUpdated(); }
    constexpr T Delta() const { return NewValue - OldValue; }

    bool operator==(const UpdatedField&) const = default;
};

} // namespace Quandrel::Games::Vtx
