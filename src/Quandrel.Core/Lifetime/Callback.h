#pragma once

#include "Quandrel.Core/Lifetime/Ref.h"

#include <boost/smart_ptr/intrusive_ptr.hpp>
#include <boost/smart_ptr/intrusive_ref_counter.hpp>

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

namespace Quandrel {

namespace Detail {

/// What callbacks are compared by: the object and the function called on it.
struct CallIdentity {
    const void* Receiver = nullptr;
    std::array<std::uintptr_t, 2> Function{};

    template <class F>
    static CallIdentity Of(const void* receiver, F function) {
        static_assert(sizeof(F) <= sizeof(Function));
        CallIdentity identity{.Receiver = receiver};
        std::memcpy(identity.Function.data(), static_cast<const void*>(&function), sizeof(F));
        return identity;
    }

    bool operator==(const CallIdentity&) const = default;
};

struct CallTarget : boost::intrusive_ref_counter<CallTarget> {
    virtual ~CallTarget() = default;

    CallIdentity Identity{.Receiver = this};
};

/// The result of `Bind` without arguments, which keeps the identity of a member callback.
template <class T, class Method>
struct BoundMember {
    template <class... Args>
        requires std::is_invocable_v<Method, T&, Args...>
    decltype(auto) operator()(Args&&... args) const {
        return ((*Receiver).*Function)(std::forward<Args>(args)...);
    }

    CallIdentity Identity() const { return CallIdentity::Of(static_cast<const Object*>(Receiver.Get()), Function); }

    Ref<T> Receiver;
    Method Function;
};

/// A handler may take all of a call's arguments or none of them.
template <class F, class R, class... Args>
concept Handles = std::is_invocable_r_v<R, F&, Args...> || std::is_invocable_r_v<R, F&>;

} // namespace Detail

template <class Signature>
class Callback;

/// The one type of handler. It is made from a lambda, which equals only its own copies, or from an object and a member
/// function, `{this, &Shop::OnTap}`, which compare by value. That form keeps nothing alive; `Bind` does.
/// Calling an empty callback, or one whose object has been freed, does nothing (or throws, when a result is due).
template <class R, class... Args>
class Callback<R(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires(!std::is_base_of_v<Callback, F>) && (!std::is_member_pointer_v<F>) && Detail::Handles<F, R, Args...>
    Callback(F function) {
        if constexpr (requires { function == nullptr; } && !std::is_empty_v<F>) {
            if (function == nullptr) {
                return;
            }
        }

        target = new Holder<F>(std::move(function));
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(T* object, Method method) {
        const auto call = [method](T& receiver, Args... args) -> R {
            if constexpr (std::is_invocable_v<Method, T&, Args...>) {
                return static_cast<R>((receiver.*method)(std::forward<Args>(args)...));
            } else {
                return static_cast<R>((receiver.*method)());
            }
        };

        if constexpr (std::is_base_of_v<Object, T>) {
            *this = [call, weak = Weak<T>(object)](Args... args) -> R {
                const Ref<T> receiver = weak.Lock();
                return receiver ? call(*receiver, std::forward<Args>(args)...) : Nothing();
            };
            target->Identity = Detail::CallIdentity::Of(static_cast<const Object*>(object), method);
        } else {
            *this = [call, object](Args... args) -> R { return call(*object, std::forward<Args>(args)...); };
            target->Identity = Detail::CallIdentity::Of(object, method);
        }
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(const Ref<T>& object, Method method) : Callback(&*object, method) {}

    R operator()(Args... args) const {
        const auto running = target; // the call may overwrite or destroy this very callback
        return running ? static_cast<Target&>(*running).Call(std::forward<Args>(args)...) : Nothing();
    }

    explicit operator bool() const { return target != nullptr; }

    bool operator==(std::nullptr_t) const { return target == nullptr; }

    bool operator==(const Callback& other) const { return Identity() == other.Identity(); }

    /// A wrapper that passes this on compares like the callback it wraps.
    Detail::CallIdentity Identity() const { return target ? target->Identity : Detail::CallIdentity{}; }

    /// Whether no other callback can equal this one: it calls a lambda, which equals only its own copies, and this is the
    /// only copy. A list of handlers need not be searched for it.
    bool EqualsNoOther() const {
        return target && target->Identity == Detail::CallIdentity{.Receiver = target.get()} && target->use_count() == 1;
    }

private:
    struct Target : Detail::CallTarget {
        virtual R Call(Args... args) = 0;
    };

    template <class F>
    struct Holder final : Target {
        explicit Holder(F&& held) : function(std::move(held)) {
            if constexpr (std::is_pointer_v<F>) {
                this->Identity = Detail::CallIdentity::Of(nullptr, function);
            } else if constexpr (requires { function.Identity(); }) {
                this->Identity = function.Identity();
            }
        }

        R Call([[maybe_unused]] Args... args) override {
            if constexpr (std::is_invocable_v<F&, Args...>) {
                return static_cast<R>(function(std::forward<Args>(args)...));
            } else {
                return static_cast<R>(function());
            }
        }

        F function;
    };

    static R Nothing() {
        if constexpr (!std::is_void_v<R>) {
            throw std::bad_function_call();
        }
    }

    boost::intrusive_ptr<Detail::CallTarget> target;
};

using Action = Callback<void()>;

/// Calls a member function, with copies of the given leading arguments, on an object that it keeps alive:
/// `Bind(this, &ShopPresenter::Buy, packType)`.
template <class T, class Method, class... Leading>
auto Bind(const Ref<T>& object, Method method, Leading... leading) {
    if constexpr (sizeof...(Leading) == 0) {
        return Detail::BoundMember<T, Method>{object, method};
    } else {
        return [object, method, leading...]<class... Rest>(Rest&&... rest) -> decltype(auto)
                   requires std::is_invocable_v<Method, T&, const Leading&..., Rest...>
        { return ((*object).*method)(leading..., std::forward<Rest>(rest)...); };
    }
}

template <class T, class Method, class... Leading>
auto Bind(T* object, Method method, Leading... leading) {
    return Bind(Ref<T>(object), method, std::move(leading)...);
}

} // namespace Quandrel
