/*
 * Declares the link between the popup's panels and the use cases behind them. The view calls the
 * public methods on a tap; the private ones carry the purchase or the advert through to a
 * shortfall message or an animated close.
 */
#pragma once

#include "Domain/Economy/Shortfall.h"
#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/TokenDoublersTopUp/TokenDoublersTopUpModel.h"
#include "Quandrel.Core/Async/Promise.h"

namespace Quandrel::Games::Vtx::Screens::TokenDoublersTopUp {

class TokenDoublerPassPanel;
class TokenDoublerPurchasablePackPanel;
class TokenDoublersTopUpView;

/// Buys the tapped panel's product, or shows the advert that earns it.
class TokenDoublersTopUpPresenter final : public Presenter<TokenDoublersTopUpModel, TokenDoublersTopUpView> {
public:
    // Runs the model's callback if it has one, and otherwise closes the popup with `false`.
    void LaterRequested();
    void PackSelected(TokenDoublerPackType type, const Ref<TokenDoublerPurchasablePackPanel>& panel);
    void PassSelected(TokenDoublerPassType type, const Ref<TokenDoublerPassPanel>& panel);
    void FreePassSelected(const Ref<TokenDoublerPassPanel>& panel);

private:
    void OnBind() override;

    /// The purchase answers a shortfall through `OnInsufficientFunds`.
    void TryPurchase(const Action& purchase);
    void OnInsufficientFunds(const Shortfall& shortfall);

    Task<> WatchRewardAd(Ref<TokenDoublerPassPanel> panel, Ref<IScope> scope);

    // Takes both arguments by value, since they must last until the animation ends.
    IPromise<> CloseAfter(IPromise<> animation, TokenDoublersTopUpResult result);
};

} // namespace Quandrel::Games::Vtx::Screens::TokenDoublersTopUp
