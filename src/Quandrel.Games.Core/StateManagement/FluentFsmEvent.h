#pragma once

#include "Quandrel.Core/Diagnostics/TypeName.h"
#include "Quandrel.Games.Core/Events/Event.h"
#include "Quandrel.Games.Core/StateManagement/FluentFsmState.h"

#include <any>

namespace Quandrel::Games {

/// An event that a state raises when it is entered.
class IFluentFsmEvent : public virtual Object {
public:
    virtual void Invoke(const std::any& context) = 0;
};

/// Raised without an argument, whatever the context.
class FluentFsmEvent final : public IFluentFsmEvent, public Event<> {
public:
    explicit FluentFsmEvent(const Ref<IScope>& scope) : Event(scope) {}

    void Invoke(const std::any&) override { Event::Invoke(); }
};

/// Raised with the context, or with the default value when there is none.
template <class T>
class FluentFsmEventT final : public IFluentFsmEvent, public Event<T> {
public:
    explicit FluentFsmEventT(const Ref<IScope>& scope) : Event<T>(scope) {}

    void Invoke(const std::any& context) override {
        if (context.has_value() && context.type() != typeid(T)) {
            throw FluentFsmException("Unable to invoke FluentFsmEvent because the context of type " +
                                     ShortNameOf(context.type()) + " is not castable to the event type " +
                                     ShortNameOf(typeid(T)) + ".");
        }
        Event<T>::Invoke(context.has_value() ? std::any_cast<T>(context) : T{});
    }
};

} // namespace Quandrel::Games
