#pragma once

#include "Quandrel.Core/Diagnostics/TypeName.h"
#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Games.Core/StateManagement/FluentFsmEvent.h"
#include "Quandrel.Games.Core/StateManagement/FluentFsmState.h"

#include <any>
#include <concepts>
#include <string>
#include <typeinfo>
#include <unordered_set>

namespace Quandrel::Games {

/// The part of a `FluentFsm` that does not depend on its types.
class FluentFsmBase : public QdBase {
public:
    /// Declares what one state does: `State(idle).OnEnter(rested).When<Serve>(rally).Else(idle);`.
    class StateOptions {
    public:
        StateOptions(FluentFsmBase& machine, Ref<FluentFsmState> state) : machine(machine), state(std::move(state)) {}

        /// These two run on each entry, in the order of declaring.
        StateOptions OnEnter(const Ref<IFluentFsmEvent>& raise, const FsmContextSource& arg = nullptr) const;
        StateOptions TransitionTo(const Ref<FluentFsmState>& transitionTo, const FsmContextSource& arg = nullptr) const;

        /// For inputs of exactly this type.
        template <class T>
        StateOptions When(const Ref<FluentFsmState>& transitionTo, const FsmContextSource& arg = nullptr) const {
            state->RegisterInputHandler(typeid(T), {machine.Keep(transitionTo), arg});
            return *this;
        }

        /// For all other inputs.
        StateOptions Else(const Ref<FluentFsmState>& transitionTo, const FsmContextSource& arg = nullptr) const;

    private:
        FluentFsmBase& machine;
        Ref<FluentFsmState> state;
    };

    using IStateOptions = StateOptions;
    using IInvokeOptions = StateOptions;
    using IConditionOptions = StateOptions;

    /// Has the states declared and enters the first of them.
    void Initialise();

    /// Returns to the first state; an error is only logged.
    void Reset();

    /// A transition to the current state leaves it and enters it again.
    void TransitionTo(const Ref<FluentFsmState>& targetState, const std::any& context = {});

    const FluentFsmState& CurrentState() const { return *currentState; }

protected:
    /// Without a logger it takes the one registered for its type.
    FluentFsmBase(const Ref<IScope>& scope, const Ref<IQdLogger>& logger);

    virtual void OnInitialise() = 0;

    StateOptions Declare(const Ref<FluentFsmState>& state);
    void Dispatch(const std::type_info& inputType, const std::string& inputText);
    Ref<IQdLogger> Logger();

private:
    Weak<FluentFsmState> Keep(const Ref<FluentFsmState>& state);
    void MakeCurrent(const Ref<FluentFsmState>& state);

    Ref<IQdLogger> logger;
    Ref<FluentFsmState> nullState;
    Ref<FluentFsmState> currentState;
    Ref<FluentFsmState> initialState;
    std::unordered_set<Ref<FluentFsmState>> states;
    bool initialised = false;
};

/// A finite-state machine that declares its states in `OnInitialise`, and dispatches inputs by their exact run-time type.
template <std::derived_from<FluentFsmState> TState, class TInput>
class FluentFsm : public FluentFsmBase {
public:
    void Handle(const TInput& input) {
        if constexpr (requires { input.ToString(); }) {
            Dispatch(typeid(input), input.ToString());
        } else {
            Dispatch(typeid(input), FullNameOf(typeid(input)));
        }
    }

protected:
    explicit FluentFsm(const Ref<IScope>& scope, const Ref<IQdLogger>& logger = nullptr) : FluentFsmBase(scope, logger) {}

    /// The first state named is where the machine starts.
    StateOptions State(const Ref<TState>& state) { return Declare(state); }
};

} // namespace Quandrel::Games
