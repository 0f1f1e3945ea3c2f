#pragma once

#include "Presentation/Models/TokenDoublerModel.h"
#include "Quandrel.Core/Async/Promise.h"
#include "Quandrel.Core/Lifetime/Object.h"

namespace Quandrel::Games::Vtx {

/// What the state machine can have the token-doubler panel do.
class ITokenDoublerPanelView {
public:
    virtual IPromise<> AnimateIn_Countdown() = 0;
    virtual IPromise<> AnimateOut_Count() = 0;
    virtual IPromise<> AnimateOut_Countdown(bool showExpired) = 0;
    /// Counts the doublers down, and then updates the model.
    virtual IPromise<> AnimateUsedDoublers(float time, int newCount) = 0;
    virtual void HideCount() = 0;
    virtual void HideTopup() = 0;
    virtual void ShowCount() = 0;
    virtual void ShowCountdown() = 0;
    virtual void ShowTopupOptions() = 0;
    virtual void StopCountdown() = 0;
    virtual void UpdateCountdown() = 0;

protected:
    ~ITokenDoublerPanelView() = default;
};

/// Decides whether the panel shows the pass's countdown, the number of doublers or the offer of more, and how it changes
/// from one to another. An event that does not suit the present state is ignored.
class TokenDoublerPanelStateMachine final : public Object {
public:
    /// Both belong to the machine's owner. The view is at once told what to show.
    TokenDoublerPanelStateMachine(ITokenDoublerPanelView& view, const TokenDoublerModel& model);

    void CountdownExpired();
    void RewardComplete();
    void TopupCount();
    void TopupCountComplete();
    void TopupCountdown();
    IPromise<> UseDoublers(float time, int newDoublerCount);

private:
    enum class State {
        InitialState,
        CountState,
        CountdownState,
        TopupState,
        ForceShowCountdown, ///< The pass served the last match: it stays, even at zero, until the tokens are counted.
        ToppingUpCountState,
        ToppingUpCountWithActivePassState,
        UsingDoublers,
    };

    void TransitionTo(State newState);
    void ShowCountOrTopup();
    IPromise<> RetirePass();
    IPromise<> SettleOnPass();
    IPromise<> SwapPassForCount();
    IPromise<> SwapCountForPass();

    ITokenDoublerPanelView& view;
    const TokenDoublerModel& model;
    State currentState = State::InitialState;
    int transitions = 0; ///< Tells an animation that ends whether its state has been left meanwhile.
};

} // namespace Quandrel::Games::Vtx
