#pragma once

#include "Quandrel.Core/Lifetime/Callback.h"

#include <coroutine>
#include <exception>
#include <string_view>
#include <type_traits>
#include <utility>

/// What the coroutines that return promises and those that return tasks have in common.
namespace Quandrel::Detail {

/// Owns a suspended coroutine until it is resumed or handed on: a frame that is neither is destroyed unresumed.
class SuspendedFrame {
public:
    explicit SuspendedFrame(std::coroutine_handle<> coroutine) : coroutine(coroutine) {}
    SuspendedFrame(SuspendedFrame&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}

    ~SuspendedFrame() {
        if (coroutine) {
            coroutine.destroy();
        }
    }

    void operator()() {
        if (coroutine) {
            std::exchange(coroutine, nullptr).resume();
        }
    }

    /// The frame, for the caller to end.
    std::coroutine_handle<> Release() { return std::exchange(coroutine, nullptr); }

private:
    std::coroutine_handle<> coroutine;
};

/// An action that resumes the coroutine. When its last copy goes without having run, the frame is destroyed unresumed.
Action Resumption(std::coroutine_handle<> coroutine);

/// The part of a coroutine's frame that settles its outcome through a `Source` and keeps `this` alive.
template <class Source>
class CoroutineBase {
public:
    CoroutineBase() = default;

    template <class Self, class... Parameters>
    explicit CoroutineBase(Self& owner, Parameters&...) {
        if constexpr (std::is_convertible_v<Self*, const Object*>) {
            self = &owner;
        }
    }

    std::suspend_never initial_suspend() const noexcept { return {}; }

    /// The outcome is announced only after the coroutine's locals are gone.
    std::suspend_never final_suspend() noexcept {
        source.Announce();
        return {};
    }

    auto get_return_object() const { return source.Outcome(); }
    void unhandled_exception() { source.Fail(std::current_exception()); }

    /// Ends the coroutine, suspended in an await, with the exception, as one thrown there and not caught would, without
    /// throwing it: the frame goes, and then the outcome is announced.
    template <class Promise>
    static void EndWith(std::coroutine_handle<Promise> coroutine, std::exception_ptr exception) {
        CoroutineBase& frame = coroutine.promise();
        Source source = std::move(frame.source);
        const Ref<const Object> self = std::move(frame.self); // until the outcome is announced, as at the final suspend
        coroutine.destroy();
        source.Fail(std::move(exception));
        source.Announce();
    }

protected:
    Ref<const Object> self;
    Source source;
};

template <class Source, class T>
class Coroutine : public CoroutineBase<Source> {
public:
    using CoroutineBase<Source>::CoroutineBase;

    void return_value(T value) { this->source.Succeed(std::move(value)); }
};

template <class Source>
class Coroutine<Source, void> : public CoroutineBase<Source> {
public:
    using CoroutineBase<Source>::CoroutineBase;

    void return_void() { this->source.Succeed(); }
};

template <class Parameter>
constexpr bool MayDangle = std::is_rvalue_reference_v<Parameter> || std::is_same_v<Parameter, std::string_view> ||
                           (std::is_reference_v<Parameter> && std::is_const_v<std::remove_reference_t<Parameter>>);

/// The first parameter is let through, because in a member function it is the object.
template <class First = void, class... Parameters>
constexpr bool TakesParametersByValue = (!MayDangle<Parameters> && ...);

/// Stands for the value of a promise or task that has none.
struct NoValue {};

template <class T>
using ValueOf = std::conditional_t<std::is_void_v<T>, NoValue, T>;

} // namespace Quandrel::Detail
