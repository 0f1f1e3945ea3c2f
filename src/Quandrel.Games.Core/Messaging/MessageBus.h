#pragma once

#include "Quandrel.Core/Lifetime/IScope.h"

#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Quandrel::Games {

/// A message is any struct; it travels under its exact type.
template <class T>
concept IMessage = std::is_class_v<T>;

template <class... Args>
class HandlerList;

/// The process-wide publish/subscribe bus. Handlers run inside `Broadcast`, newest first; their errors are logged.
class MessageBus final : public virtual Object {
public:
    template <class T>
    using Handler = Callback<void(const T&)>;

    /// Calls each subscriber present now at most once, skipping those removed meanwhile.
    template <IMessage T>
    void Broadcast(const T& message) {
        Dispatch(KindOf<T>(), &message);
    }

    /// `bus->SubscribeTo<FrameTick>(this, {this, &Spinner::OnFrame})`. A handler that is there already is refused.
    template <IMessage T>
    void SubscribeTo(const Ref<IScope>& scope, std::type_identity_t<Handler<T>> handler) {
        Subscribe(KindOf<T>(), scope, Untyped<T>{std::move(handler)}, false);
    }

    /// The subscription is removed just before its first delivery.
    template <IMessage T>
    void SubscribeOnceTo(const Ref<IScope>& scope, std::type_identity_t<Handler<T>> handler) {
        Subscribe(KindOf<T>(), scope, Untyped<T>{std::move(handler)}, true);
    }

    template <IMessage T>
    void UnsubscribeFrom(std::type_identity_t<Handler<T>> handler) {
        Unsubscribe(KindOf<T>(), Untyped<T>{std::move(handler)});
    }

private:
    using Subscribers = HandlerList<const void*>;
    using UntypedHandler = Callback<void(const void*)>;

    /// A message type with the position of its list, so that a broadcast neither allocates nor looks anything up.
    struct Kind {
        explicit Kind(const std::type_info& type);

        const std::type_info& Type;
        std::size_t Index;
    };

    template <class T>
    struct Untyped {
        void operator()(const void* message) const { Typed(*static_cast<const T*>(message)); }
        Detail::CallIdentity Identity() const { return Typed.Identity(); }

        Handler<T> Typed;
    };

    template <class T>
    static const Kind& KindOf() {
        static const Kind kind(typeid(T));
        return kind;
    }

    void Dispatch(const Kind& kind, const void* message);
    void Subscribe(const Kind& kind, const Ref<IScope>& scope, UntypedHandler handler, bool onceOnly);
    void Unsubscribe(const Kind& kind, const UntypedHandler& handler);
    Ref<Subscribers> Find(const Kind& kind) const;

    std::vector<Ref<Subscribers>> subscribersByKind;
};

using IMessageBus = MessageBus;

} // namespace Quandrel::Games
