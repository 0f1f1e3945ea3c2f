/*
 * Keeps one current state and turns the panel's events into calls on the view. An event first
 * checks whether the state accepts it, and TransitionTo then records the new state and has the
 * view show it. Changes that take time run as coroutines. RetirePass and SwapPassForCount compare
 * `transitions` before and after their animation, so that one overtaken by a newer change does not
 * put up stale content.
 */
#include "Presentation/Controls/Trays/TokenDoublerPanelStateMachine.h"

namespace Quandrel::Games::Vtx {

TokenDoublerPanelStateMachine::TokenDoublerPanelStateMachine(ITokenDoublerPanelView& view, const TokenDoublerModel& model)
    : view(view), model(model) {
    if (model.TokenDoublerPassActive) {
        TransitionTo(State::ForceShowCountdown);
    } else if (model.ShowCountdown()) {
        TransitionTo(State::CountdownState);
    } else {
        ShowCountOrTopup();
    }
}

// An expiry during ForceShowCountdown is passed over here, and SettleOnPass catches up on it once
// RewardComplete arrives.
void TokenDoublerPanelStateMachine::CountdownExpired() {
    if (currentState == State::CountdownState) {
        RetirePass();
    }
}

void TokenDoublerPanelStateMachine::RewardComplete() {
    if (currentState == State::ForceShowCountdown) {
        SettleOnPass();
    }
}

void TokenDoublerPanelStateMachine::TopupCount() {
    switch (currentState) {
    // The offer is hidden by hand, because the transition shows the count but hides nothing.
    case State::TopupState: view.HideTopup(); [[fallthrough]];
    case State::CountState: TransitionTo(State::ToppingUpCountState); break;
    case State::CountdownState: TransitionTo(State::ToppingUpCountWithActivePassState); break;
    default: break;
    }
}

void TokenDoublerPanelStateMachine::TopupCountComplete() {
    if (currentState == State::ToppingUpCountState) {
        TransitionTo(State::CountState);
    } else if (currentState == State::ToppingUpCountWithActivePassState) {
        SwapCountForPass();
    }
}

void TokenDoublerPanelStateMachine::TopupCountdown() {
    switch (currentState) {
    case State::CountState:
        view.HideCount();
        view.UpdateCountdown();
        break;
    case State::TopupState:
        view.HideTopup();
        view.UpdateCountdown();
        break;
    case State::CountdownState: break;
    default: return;
    }

    // It stands still until the added time has been counted in.
    view.StopCountdown();
    // Made even when the state is CountdownState already: the raised counter keeps a RetirePass
    // that is still animating from replacing the renewed pass.
    TransitionTo(State::CountdownState);
}

IPromise<> TokenDoublerPanelStateMachine::UseDoublers(float time, int newDoublerCount) {
    if (currentState != State::CountState) {
        co_return;
    }

    // No event accepts this state, so nothing else can change the display during the count.
    TransitionTo(State::UsingDoublers);
    co_await view.AnimateUsedDoublers(time, newDoublerCount);

    // The view has updated the model by now. Going from 2 to 0 hides the label and brings the
    // offer, while 2 to 1 returns to CountState.
    if (model.DoublerCount < 1) {
        view.HideCount();
    }
    ShowCountOrTopup();
}

// The counter goes up before the switch, because SwapPassForCount starts inside it and takes its
// reading there. Raised afterwards, it would make that swap look overtaken.
void TokenDoublerPanelStateMachine::TransitionTo(State newState) {
    currentState = newState;
    ++transitions;

    switch (newState) {
    case State::CountState:
    case State::ToppingUpCountState: view.ShowCount(); break;
    case State::CountdownState:
    case State::ForceShowCountdown: view.ShowCountdown(); break;
    case State::TopupState: view.ShowTopupOptions(); break;
    case State::ToppingUpCountWithActivePassState: SwapPassForCount(); break;
    case State::InitialState:
    case State::UsingDoublers: break;
    }
}

void TokenDoublerPanelStateMachine::ShowCountOrTopup() {
    TransitionTo(model.DoublerCount < 1 ? State::TopupState : State::CountState);
}

IPromise<> TokenDoublerPanelStateMachine::RetirePass() {
    const int transitionsBefore = transitions;
    co_await view.AnimateOut_Countdown(true);

    if (transitions == transitionsBefore) {
        ShowCountOrTopup();
    }
}

IPromise<> TokenDoublerPanelStateMachine::SettleOnPass() {
    if (model.HasExpired()) {
        co_await RetirePass();
    } else {
        TransitionTo(State::CountdownState);
    }
}

IPromise<> TokenDoublerPanelStateMachine::SwapPassForCount() {
    const int transitionsBefore = transitions;
    co_await view.AnimateOut_Countdown(false);

    if (transitions == transitionsBefore) {
        view.ShowCount();
    }
}

// The state stays as it is until SettleOnPass, so a pass that expires during these two animations
// is retired at the end.
IPromise<> TokenDoublerPanelStateMachine::SwapCountForPass() {
    co_await view.AnimateOut_Count();
    co_await view.AnimateIn_Countdown();
    co_await SettleOnPass();
}

} // namespace Quandrel::Games::Vtx
