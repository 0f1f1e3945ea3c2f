#pragma once

#include "Quandrel.Core/Async/Coroutine.h"
#include "Quandrel.Core/Async/PromiseState.h"
#include "Quandrel.Core/Async/Task.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quandrel {

template <class T = void>
class IPromise;

template <class T = void>
class Promise;

namespace Detail {

template <class T>
class PromiseAwaiter;

template <class T>
class PassingOnAwaiter;

template <class T>
IPromise<T> AsPromise(const IPromise<T>&);

template <class R>
concept APromise = requires(R result) { AsPromise(result); };

/// The value of the promise that a handler with this result leads to.
template <class R>
struct ChainedValue {
    using Type = void;
};

template <APromise R>
struct ChainedValue<R> {
    using Type = R::ValueType;
};

/// Calls the handler with the argument when it takes one.
template <class F, class Argument>
decltype(auto) CallHandler(F& handler, const Argument& argument) {
    if constexpr (std::is_invocable_v<F&>) {
        return handler();
    } else {
        return handler(argument);
    }
}

template <class F, class Argument>
using HandlerResult = std::remove_cvref_t<decltype(CallHandler(std::declval<F&>(), std::declval<const Argument&>()))>;

} // namespace Detail

/// The outcome of main-thread work that ends later, as seen by those who wait for it: chain onto it, or `co_await` it.
/// Handlers run at once when it settles, or has. Discarding it cancels nothing. A default-constructed one is null.
template <class T>
class IPromise {
public:
    using ValueType = T;
    using States = PromiseStates;

    IPromise() = default;
    IPromise(std::nullptr_t) {}

    explicit operator bool() const { return static_cast<bool>(state); }
    bool operator==(const IPromise&) const = default;

    bool IsPending() const { return state->State() == States::Pending; }
    bool IsFulfilled() const { return state->State() == States::Fulfilled; }
    bool IsRejected() const { return state->State() == States::Rejected; }
    std::exception_ptr RejectedException() const { return state->Exception(); }

    /// The default value until the promise is fulfilled.
    Detail::ValueOf<T> ResolvedValue() const { return state->Value.value_or(Detail::ValueOf<T>()); }

    /// `onFulfilled` takes the value or nothing. When it returns a promise, the chain goes on with that one's outcome.
    /// What it throws rejects the returned promise; so does this one's rejection, unless `onRejected` handles it.
    template <class OnFulfilled, class OnRejected = std::nullptr_t>
    auto Then(OnFulfilled onFulfilled, OnRejected onRejected = nullptr) const;

    /// `onRejected` takes the `exception_ptr` or nothing. When it returns a value, that stands in for the missing one.
    template <class OnRejected>
    auto Catch(OnRejected onRejected) const;

    /// Sets the one completion action, which runs at the end of every pass over the handlers.
    IPromise<> Finally(Action onComplete) const;

    Task<T> ToTask() const;

    template <class U>
    Task<U> ToTaskWithResult(U result) const;

    Detail::PromiseAwaiter<T> operator co_await() const { return Detail::PromiseAwaiter<T>(state); }

    /// Awaited like the promise, but its rejection ends the awaiting coroutine as an exception thrown there and not caught
    /// would, without throwing it again: for the awaits of a chain that hands a rejection up rather than handle it.
    Detail::PassingOnAwaiter<T> PassingOnRejection() const { return Detail::PassingOnAwaiter<T>(state); }

private:
    using State = Detail::TypedPromiseState<T>;

    template <class>
    friend class IPromise;
    template <class>
    friend class Promise;

    /// Adds a handler that is given the settled state.
    template <class F>
    void OnSettled(F handler) const {
        state->AddHandler(
            [handler = std::move(handler)](Detail::PromiseState& settled) mutable { handler(static_cast<State&>(settled)); });
    }

    Ref<State> state;
};

/// A promise together with the right to settle it; copies share both. Give it to the tween, wait or sound that will settle it:
/// when the last copy goes, the promise stays pending for ever and drops its handlers at the end of the frame.
template <class T>
class Promise : public IPromise<T> {
public:
    using Value = Detail::ValueOf<T>;
    using Rejecter = Callback<void(std::exception_ptr)>;

    /// A new pending promise.
    Promise() : right(this->state = Make<Detail::TypedPromiseState<T>>()) {}

    /// Calls the resolver at once with a callback that resolves this promise and, if it takes two, one that rejects it.
    template <class Resolver>
        requires std::is_void_v<T> && (std::is_invocable_v<Resolver, Action> || std::is_invocable_v<Resolver, Action, Rejecter>)
    explicit Promise(Resolver resolver) : Promise() {
        const Action resolve = [promise = *this] { promise.Resolve(); };
        if constexpr (std::is_invocable_v<Resolver, Action>) {
            resolver(resolve);
        } else {
            resolver(resolve, Rejecter([promise = *this](std::exception_ptr exception) { promise.Reject(exception); }));
        }
    }

    static IPromise<T> Resolved(Value value = {}) {
        Promise promise;
        promise.Resolve(std::move(value));
        return promise;
    }

    static IPromise<T> Rejected(const auto& exception) {
        Promise promise;
        promise.state->MarkRejected(ToExceptionPtr(exception));
        return promise;
    }

    /// Sets the hook that hears of an untyped promise rejected while it has no handlers.
    static void Register(Rejecter onUnhandledRejection) {
        Detail::PromiseState::SetUnhandledRejectionHook(std::move(onUnhandledRejection));
    }

    /// Resolved when every input is, with their values in input order; rejected with the first rejection.
    static auto All(const std::vector<IPromise<T>>& promises);

    /// Resolved by the first input that resolves; rejected only when all are.
    static IPromise<T> Any(const std::vector<IPromise<T>>& promises);

    /// Settled like the first input that settles.
    static IPromise<T> Race(const std::vector<IPromise<T>>& promises);

    static auto All(const std::derived_from<IPromise<T>> auto&... promises) { return All(std::vector<IPromise<T>>{promises...}); }
    static auto Any(const std::derived_from<IPromise<T>> auto&... promises) { return Any(std::vector<IPromise<T>>{promises...}); }
    static auto Race(const std::derived_from<IPromise<T>> auto&... promises) {
        return Race(std::vector<IPromise<T>>{promises...});
    }

    /// Settling twice throws `PromiseStateException`.
    void Resolve(Value value = {}) const {
        this->state->MarkFulfilled();
        this->state->Value.emplace(std::move(value));
        this->state->RunPass();
    }

    /// Takes an exception or an `exception_ptr`.
    void Reject(const auto& exception) const {
        this->state->MarkRejected(ToExceptionPtr(exception));
        this->state->RunPass();
    }

    /// The promise without the right to settle it.
    IPromise<T> Outcome() const { return *this; }

    /// A frame that waits for a promise and holds the right to settle it could never be abandoned.
    /// Await a local with `co_await std::move(promise)`, a field with `co_await promise.Outcome()`.
    void operator co_await() const& = delete;
    void PassingOnRejection() const = delete;

    Detail::PromiseAwaiter<T> operator co_await() && {
        const Detail::SettleRight givenUp = std::move(right);
        return Detail::PromiseAwaiter<T>(this->state);
    }

private:
    template <class>
    friend class IPromise;

    void SettleLike(const Detail::TypedPromiseState<T>& settled) const {
        if (settled.Value) {
            Resolve(*settled.Value);
        } else {
            Reject(settled.Exception());
        }
    }

    /// Settles this promise with what the handler returns or throws, or like the promise that it returns.
    template <class F, class Argument>
    void SettleBy(F& handler, const Argument& argument) const;

    static void RequireInputs(const std::vector<IPromise<T>>& promises, const char* combinator) {
        if (promises.empty()) {
            throw MissingDataException(std::string(std::is_void_v<T> ? "Promise." : "PromiseT.") + combinator +
                                       " requires at least one input Promise but none was provided.");
        }
    }

    Detail::SettleRight right;
};

template <class T>
template <class F, class Argument>
void Promise<T>::SettleBy(F& handler, const Argument& argument) const {
    using Returned = Detail::HandlerResult<F, Argument>;
    constexpr bool chains = Detail::APromise<Returned>;

    std::conditional_t<chains, IPromise<T>, std::optional<Value>> result;
    std::exception_ptr thrown;
    try {
        if constexpr (chains || !std::is_void_v<T>) {
            result = Detail::CallHandler(handler, argument);
        } else {
            static_cast<void>(Detail::CallHandler(handler, argument));
            result.emplace();
        }
    } catch (...) {
        thrown = std::current_exception();
    }

    if (thrown) {
        Reject(thrown);
    } else if constexpr (chains) {
        result.OnSettled([promise = *this](const auto& settled) { promise.SettleLike(settled); });
    } else {
        Resolve(std::move(*result));
    }
}

template <class T>
template <class OnFulfilled, class OnRejected>
auto IPromise<T>::Then(OnFulfilled onFulfilled, OnRejected onRejected) const {
    using Next = Detail::ChainedValue<Detail::HandlerResult<OnFulfilled, Detail::ValueOf<T>>>::Type;

    if constexpr (!std::is_void_v<Next> && requires {
                      onFulfilled.Identity();
                      onFulfilled == nullptr;
                  }) {
        if (onFulfilled == nullptr) {
            throw std::invalid_argument("A Converting Promise requires an onFulfilled handler.");
        }
    }

    const Promise<Next> derived;
    OnSettled([derived, onFulfilled = std::move(onFulfilled), onRejected = std::move(onRejected)](const State& settled) mutable {
        if (settled.Value) {
            derived.SettleBy(onFulfilled, *settled.Value);
        } else if constexpr (std::is_null_pointer_v<OnRejected>) {
            static_cast<void>(onRejected);
            derived.Reject(settled.Exception());
        } else {
            derived.SettleBy(onRejected, settled.Exception());
        }
    });
    return derived.Outcome();
}

template <class T>
template <class OnRejected>
auto IPromise<T>::Catch(OnRejected onRejected) const {
    using Returned = Detail::HandlerResult<OnRejected, std::exception_ptr>;
    using Next = std::conditional_t<Detail::APromise<Returned>, typename Detail::ChainedValue<Returned>::Type, Returned>;

    const Promise<Next> derived;
    OnSettled([derived, onRejected = std::move(onRejected)](const State& settled) mutable {
        if (!settled.Value) {
            derived.SettleBy(onRejected, settled.Exception());
        } else if constexpr (std::is_void_v<T> || std::is_void_v<Next>) {
            derived.Resolve();
        } else {
            derived.Resolve(*settled.Value);
        }
    });
    return derived.Outcome();
}

template <class T>
IPromise<> IPromise<T>::Finally(Action onComplete) const {
    Promise<std::void_t<T>> derived;
    state->SetCompletionAction([derived, onComplete = std::move(onComplete)] {
        try {
            onComplete();
        } catch (...) {
            derived.Reject(std::current_exception());
        }
        if (derived.IsPending()) {
            derived.Resolve();
        }
    });
    return derived;
}

template <class T>
Task<T> IPromise<T>::ToTask() const {
    const TaskCompletionSource<T> source;
    OnSettled([source](const State& settled) {
        if (settled.Value) {
            source.SetResult(*settled.Value);
        } else {
            source.SetException(settled.Exception());
        }
    });
    return source.Task();
}

template <class T>
template <class U>
Task<U> IPromise<T>::ToTaskWithResult(U result) const {
    return Then([result = std::move(result)] { return Promise<U>::Resolved(result); }).ToTask();
}

template <class T>
auto Promise<T>::All(const std::vector<IPromise<T>>& promises) {
    using Values = std::conditional_t<std::is_void_v<T>, void, std::vector<Value>>;

    struct Progress final : Object {
        std::vector<std::optional<Value>> Slots;
        std::size_t Remaining = 0;
    };

    if (promises.empty()) {
        return Promise<Values>::Resolved();
    }

    const Promise<Values> all;
    const auto progress = Make<Progress>();
    progress->Slots.resize(promises.size());
    progress->Remaining = promises.size();

    for (std::size_t index = 0; index < promises.size(); ++index) {
        promises[index].OnSettled([all, progress, index](const auto& settled) {
            if (!all.IsPending()) {
                return;
            }
            if (!settled.Value) {
                return all.Reject(settled.Exception());
            }

            progress->Slots[index] = settled.Value;
            if (--progress->Remaining == 0) {
                Detail::ValueOf<Values> values;
                if constexpr (!std::is_void_v<T>) {
                    for (std::optional<Value>& slot : progress->Slots) {
                        values.push_back(std::move(*slot));
                    }
                }
                all.Resolve(std::move(values));
            }
        });
    }
    return all.Outcome();
}

template <class T>
IPromise<T> Promise<T>::Any(const std::vector<IPromise<T>>& promises) {
    struct Progress final : Object {
        std::vector<std::exception_ptr> Exceptions;
        std::size_t RejectCount = 0;
    };

    RequireInputs(promises, "Any");
    const Promise any;
    const auto progress = Make<Progress>();
    progress->Exceptions.resize(promises.size());

    for (std::size_t index = 0; index < promises.size(); ++index) {
        promises[index].OnSettled([any, progress, index](const auto& settled) {
            if (!any.IsPending()) {
                return;
            }
            if (settled.Value) {
                return any.Resolve(*settled.Value);
            }

            progress->Exceptions[index] = settled.Exception();
            if (++progress->RejectCount == progress->Exceptions.size()) {
                any.Reject(AggregateException(progress->Exceptions, "All raced Promises were rejected."));
            }
        });
    }
    return any;
}

template <class T>
IPromise<T> Promise<T>::Race(const std::vector<IPromise<T>>& promises) {
    RequireInputs(promises, "Race");
    const Promise race;
    for (const IPromise<T>& promise : promises) {
        promise.OnSettled([race](const auto& settled) {
            if (race.IsPending()) {
                race.SettleLike(settled);
            }
        });
    }
    return race;
}

namespace Detail {

template <class T>
class PromiseAwaiter {
public:
    explicit PromiseAwaiter(Ref<TypedPromiseState<T>> state) : state(std::move(state)) {}

    bool await_ready() const { return state->State() != PromiseStates::Pending; }
    void await_suspend(std::coroutine_handle<> coroutine) const { state->AddHandler(Resumption(coroutine)); }

    T await_resume() const {
        if (!state->Value) {
            std::rethrow_exception(state->Exception());
        }
        return static_cast<T>(*state->Value);
    }

private:
    Ref<TypedPromiseState<T>> state;
};

template <class T>
class PassingOnAwaiter {
public:
    explicit PassingOnAwaiter(Ref<TypedPromiseState<T>> state) : state(std::move(state)) {}

    bool await_ready() const { return state->State() == PromiseStates::Fulfilled; }

    template <class Awaiting>
    void await_suspend(std::coroutine_handle<Awaiting> coroutine) const {
        // A promise rejected already ends the frame, and this awaiter in it, before the call returns.
        const Ref<TypedPromiseState<T>> awaited = state;
        awaited->AddHandler([frame = SuspendedFrame(coroutine)](PromiseState& settled) mutable {
            if (settled.State() == PromiseStates::Fulfilled) {
                frame();
            } else {
                Awaiting::EndWith(std::coroutine_handle<Awaiting>::from_address(frame.Release().address()), settled.Exception());
            }
        });
    }

    T await_resume() const { return static_cast<T>(*state->Value); }

private:
    Ref<TypedPromiseState<T>> state;
};

/// How a coroutine settles the promise that it returned.
template <class T>
struct PromiseSource {
    IPromise<T> Outcome() const { return Target; }
    void Succeed(ValueOf<T> value = {}) { Value.emplace(std::move(value)); }
    void Fail(std::exception_ptr exception) { Exception = std::move(exception); }
    void Announce() { Exception ? Target.Reject(Exception) : Target.Resolve(std::move(*Value)); }

    Promise<T> Target;
    std::optional<ValueOf<T>> Value;
    std::exception_ptr Exception;
};

} // namespace Detail

} // namespace Quandrel

template <class T, class... Parameters>
struct std::coroutine_traits<Quandrel::IPromise<T>, Parameters...> {
    static_assert(Quandrel::Detail::TakesParametersByValue<Parameters...>,
                  "A coroutine outlives its caller: take parameters by value.");

    using promise_type = Quandrel::Detail::Coroutine<Quandrel::Detail::PromiseSource<T>, T>;
};
