#pragma once

#include <atomic>
#include <cstdint>

namespace Quandrel {

/// A flag that several threads read and change.
class ThreadSafeBool {
public:
    explicit ThreadSafeBool(bool initial = false) : field(ToLong(initial)) {}

    static std::int64_t ToLong(bool value) { return value ? 1 : 0; }

    bool Value() const { return field == 1; }
    operator bool() const { return Value(); }

    /// Both return the new value.
    bool Set(bool value) { return (field = ToLong(value)) == 1; }
    bool Toggle() { return (field ^= 1) == 1; }

private:
    std::atomic<std::int64_t> field;
};

/// A counter that several threads read and change.
class ThreadSafeInt {
public:
    explicit ThreadSafeInt(int initial = 0) : field(initial) {}

    int Get() const { return field; }
    operator int() const { return Get(); }

    /// Returns the previous value.
    int Set(int value) { return field.exchange(value); }

    // These return the new value.
    int Increment() { return ++field; }
    int Decrement() { return --field; }
    int IncrementBy(int value) { return field += value; }
    int DecrementBy(int value) { return field -= value; }

private:
    std::atomic<int> field;
};

} // namespace Quandrel
