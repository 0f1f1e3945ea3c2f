#pragma once

#include "Quandrel.Core/Diagnostics/QdDebug.h"
#include "Quandrel.Core/Lifetime/IScope.h"
#include "Quandrel.Games.Core/Events/HandlerList.h"

#include <utility>

namespace Quandrel::Games {

/// The side of an event that its owner hands out: `IEvent<int>& Scored() { return scored; }`.
template <class... Args>
class IEvent {
public:
    using Handler = Callback<void(Args...)>;

    IEvent(const IEvent&) = delete;
    IEvent& operator=(const IEvent&) = delete;

    /// The handler stays until the listener's scope ends. One that is there already is refused.
    void Add(const Ref<IScope>& scope, Handler handler) const {
        if (QdDebug::TryAssert(!state->Handlers.Contains(handler), "Delegate already has subscriber.")) {
            return;
        }
        if (state->Handlers.Add(scope, std::move(handler))) {
            std::exchange(state->OnFirstHandlerAdded, nullptr)();
        }
    }

protected:
    struct State final : Object {
        void Drop() {
            OnFirstHandlerAdded = nullptr;
            Handlers.Clear();
        }

        HandlerList<Args...> Handlers;
        Action OnFirstHandlerAdded;
    };

    IEvent() = default;
    ~IEvent() = default;

    Ref<State> state = Make<State>();
};

/// A multicast event, kept as a field of its owner: `Event<int> scored{this};`. It drops its handlers when the owner's scope
/// ends.
template <class... Args>
class Event : public IEvent<Args...> {
public:
    using typename IEvent<Args...>::Handler;

    explicit Event(const Ref<IScope>& owner, Action onFirstHandlerAdded = nullptr) {
        this->state->OnFirstHandlerAdded = std::move(onFirstHandlerAdded);
        ownership = owner->Join(Action(this->state, &IEvent<Args...>::State::Drop));
    }

    ~Event() {
        ownership.Complete();
        this->state->Drop();
    }

    /// Calls the handlers present now, oldest first. A handler's exception goes to the caller.
    void Invoke(Args... args) const {
        const auto snapshot = this->state->Handlers.Entries();
        for (const auto& entry : snapshot) {
            entry.Call(args...);
        }
    }

    void Remove(const Handler& handler) { this->state->Handlers.Remove(handler); }

private:
    CompleteToken ownership;
};

} // namespace Quandrel::Games
