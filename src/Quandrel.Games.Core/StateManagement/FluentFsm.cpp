/*
 * Drives the machine through its current state. Dispatch hands an input to that state, which picks
 * a target and calls back into TransitionTo through the listener that MakeCurrent gave it. The set
 * of states owns each declared state and target, while the handlers refer to targets weakly.
 * Initialise has to come first, as it has the states declared.
 */
#include "Quandrel.Games.Core/StateManagement/FluentFsm.h"

#include "Quandrel.Core/Logging/QdLog.h"

namespace Quandrel::Games {

using StateOptions = FluentFsmBase::StateOptions;

StateOptions StateOptions::OnEnter(const Ref<IFluentFsmEvent>& raise, const FsmContextSource& arg) const {
    state->AddEntered([raise, arg](const std::any& context) { raise->Invoke(FluentFsmState::ContextFrom(arg, context)); });
    return *this;
}

// The transition runs while this state is still being entered, so an OnEnter declared after it
// raises its event only once the target has been entered.
StateOptions StateOptions::TransitionTo(const Ref<FluentFsmState>& transitionTo, const FsmContextSource& arg) const {
    const TransitionToDelegate requestStateTransition(&machine, &FluentFsmBase::TransitionTo);
    // A strong reference here would let two states that lead to each other, such as idle and
    // rally, keep each other alive.
    state->AddEntered([requestStateTransition, target = machine.Keep(transitionTo), arg](const std::any& context) {
        requestStateTransition(target.Lock(), FluentFsmState::ContextFrom(arg, context));
    });
    return *this;
}

StateOptions StateOptions::Else(const Ref<FluentFsmState>& transitionTo, const FsmContextSource& arg) const {
    state->RegisterDefaultInputHandler({machine.Keep(transitionTo), arg});
    return *this;
}

// Until Initialise, nullState is current, so an input finds a state without handlers and is
// ignored.
FluentFsmBase::FluentFsmBase(const Ref<IScope>& scope, const Ref<IQdLogger>& logger)
    : QdBase(scope),
      logger(logger),
      nullState(Make<FluentFsmState>("NullState", logger)),
      currentState(nullState),
      initialState(nullState) {}

Ref<IQdLogger> FluentFsmBase::Logger() {
    // Looked up late, because during construction the machine does not have its final type yet.
    return (logger ? logger : QdLog::GetForTypeOf(this))->WithAutoArgCollection([self = Ref(this)] {
        return Args{Arg::String("current", self->currentState->Name())};
    });
}

StateOptions FluentFsmBase::Declare(const Ref<FluentFsmState>& state) {
    Keep(state);
    if (initialState == nullState) {
        initialState = state;
    }
    return {*this, state};
}

Weak<FluentFsmState> FluentFsmBase::Keep(const Ref<FluentFsmState>& state) {
    states.insert(state);
    return state;
}

void FluentFsmBase::Initialise() {
    const std::string name = ShortNameOf(typeid(*this));
    if (initialised) {
        Logger()->Warning("The " + name + " FSM is already initialised. Ignoring.");
        return;
    }

    try {
        OnInitialise();
        // Set before entering the first state: an error there leaves the machine initialised,
        // while one in OnInitialise lets Initialise run again.
        initialised = true;
        TransitionTo(initialState);
    } catch (...) {
        const std::string message = "Error during initialisation of " + name + " FSM.";
        Logger()->Error(message, std::current_exception());
        throw FluentFsmException(message, std::current_exception());
    }
}

void FluentFsmBase::Reset() {
    try {
        TransitionTo(initialState);
    } catch (...) {
        Logger()->Error("Error resetting. Forcing current state to initial state: " + initialState->Name(),
                        std::current_exception());
        MakeCurrent(initialState);
    }
}

void FluentFsmBase::TransitionTo(const Ref<FluentFsmState>& targetState, const std::any& context) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the argument may be a field that entering changes
    const Ref<FluentFsmState> target = targetState;
    if (!target) {
        Logger()->Warning("Attempting to transition to a null instance of a state. Rejecting.");
        return;
    }

    currentState->Leave();
    // Switching precedes entering, so that a transition begun by an entry handler leaves the
    // target and not the old state. If Leave throws, the old state stays current.
    MakeCurrent(target);
    target->Enter(context);
}

void FluentFsmBase::MakeCurrent(const Ref<FluentFsmState>& state) {
    // Cleared first, because on a transition to the same state clearing last would remove the new
    // listener.
    currentState->SetRequestsTransition(nullptr);
    currentState = state;
    currentState->SetRequestsTransition({this, &FluentFsmBase::TransitionTo});
}

void FluentFsmBase::Dispatch(const std::type_info& inputType, const std::string& inputText) {
    Logger()->Info("Received input: {input}", {Arg::String("input", inputText)});
    // The extra reference keeps the state alive until its Handle returns, though the transition
    // replaces currentState.
    Ref(currentState)->Handle(inputType);
}

} // namespace Quandrel::Games
