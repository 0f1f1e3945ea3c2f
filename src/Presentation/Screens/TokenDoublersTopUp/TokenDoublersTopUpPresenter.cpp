/*
 * Turns taps on the popup into a purchase, a rewarded advert or a close. The tap handlers lock
 * touch input before they start work; a shortfall or an abandoned advert unlocks it, while a gain
 * leaves it locked until the view closes. Purchases yield a summary or a shortfall at once,
 * whereas the advert is awaited in a coroutine. Both routes then hand the view's success animation
 * to CloseAfter, so the popup closes with its result only when the animation is over.
 */
#include "Presentation/Screens/TokenDoublersTopUp/TokenDoublersTopUpPresenter.h"

#include "Application/UseCases/RewardAds.h"
#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Frame/RewardAdFlow.h"
#include "Presentation/Screens/TokenDoublersTopUp/TokenDoublerPassPanel.h"
#include "Presentation/Screens/TokenDoublersTopUp/TokenDoublerPurchasablePackPanel.h"
#include "Presentation/Screens/TokenDoublersTopUp/TokenDoublersTopUpView.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

namespace Quandrel::Games::Vtx::Screens::TokenDoublersTopUp {

void TokenDoublersTopUpPresenter::OnBind() {
    Use<AppRequestsPrepareRewardedAdForTokenDoublers>()->Execute();
}

void TokenDoublersTopUpPresenter::LaterRequested() {
    DisableTouchInput();
    Try([this] {
        // The view creates the Later button only if this callback is set, so the fallback serves
        // other callers. It closes with `false` rather than leave the popup open with its input
        // locked.
        if (model->LaterRequested) {
            model->LaterRequested();
        } else {
            QdLog::Warning("TokenDoublersTopUpPresenter.LaterRequested called but model.LaterRequested is null.");
            view->Close(false);
        }
    });
}

void TokenDoublersTopUpPresenter::PackSelected(TokenDoublerPackType type, const Ref<TokenDoublerPurchasablePackPanel>& panel) {
    TryPurchase([&] {
        const auto summary = Use<UserPurchasesTokenDoublerPack>()->Execute(type);
        if (!summary) {
            return OnInsufficientFunds(summary.error());
        }
        // Not awaited: the handler returns while the animation plays. The result is empty, as only
        // the advert route has a challenge summary to pass on.
        CloseAfter(view->AnimateSuccess_Pack(panel, summary->TokenDoublersCount), {});
    });
}

void TokenDoublersTopUpPresenter::PassSelected(TokenDoublerPassType type, const Ref<TokenDoublerPassPanel>& panel) {
    TryPurchase([&] {
        const auto summary = Use<UserPurchasesTokenDoublerPass>()->Execute(type);
        if (!summary) {
            return OnInsufficientFunds(summary.error());
        }
        CloseAfter(view->AnimateSuccess_Pass(panel, summary->Duration), {});
    });
}

void TokenDoublersTopUpPresenter::TryPurchase(const Action& purchase) {
    DisableTouchInput();
    Try(purchase);
}

void TokenDoublersTopUpPresenter::OnInsufficientFunds(const Shortfall& shortfall) {
    // Input is still locked here. The message box gets the unlocking as a callback, so this method
    // must not unlock by itself.
    const Action unlock{this, &TokenDoublersTopUpPresenter::EnableTouchInput};
    if (shortfall.Cost.Type == CurrencyType::Hard) {
        MessageBoxes::InsufficientFunds_CoinPackPurchase(unlock);
    } else {
        MessageBoxes::InsufficientFunds_CharacterUpgrade(unlock);
    }
}

void TokenDoublersTopUpPresenter::FreePassSelected(const Ref<TokenDoublerPassPanel>& panel) {
    DisableTouchInput();
    TryAsync(Bind(this, &TokenDoublersTopUpPresenter::WatchRewardAd, panel));
}

// The arguments are taken by value because a coroutine keeps its parameters in its frame; a
// reference could dangle by the time the advert is over.
Task<> TokenDoublersTopUpPresenter::WatchRewardAd(Ref<TokenDoublerPassPanel> panel, Ref<IScope> scope) {
    const RewardAdFlow flow{.Bus = MessageBus(),
                            .Icon = MessageBox::Icon::Tokens,
                            .OnAbandoned = {this, &TokenDoublersTopUpPresenter::EnableTouchInput},
                            .OnCancelled = {view, &VtxView::Close},
                            .Purpose = "token doublers",
                            .View = view};
    // Qualified with `Vtx::` because this method's own name hides the free function template.
    const auto summary = co_await Vtx::WatchRewardAd<UserReceivesTokenDoublerPassSummary>(
        scope, flow, [this] { return Use<UserRequestsToWatchRewardAdForTokenDoublerPass>()->Execute(QdTime::Secs(8)); });

    // There is no branch for an empty summary: unlocking or closing is then left to the callbacks
    // in `flow`.
    if (summary) {
        CloseAfter(view->AnimateSuccess_Pass(panel, summary->Duration), {summary->ChallengeSummary});
    }
}

IPromise<> TokenDoublersTopUpPresenter::CloseAfter(IPromise<> animation, TokenDoublersTopUpResult result) {
    co_await std::move(animation);
    view->Close(result);
}

} // namespace Quandrel::Games::Vtx::Screens::TokenDoublersTopUp
