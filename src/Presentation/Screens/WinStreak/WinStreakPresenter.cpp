/*
 * Answers the taps of the popup by running a use case, then updating the model, then letting the
 * view show the change. Each request turns touch input off before it starts, which keeps a second
 * tap from starting another purchase or advert meanwhile. Every path that leaves the popup open
 * has to see to it that input comes back.
 */
#include "Presentation/Screens/WinStreak/WinStreakPresenter.h"

#include "Application/UseCases/RewardAds.h"
#include "Application/UseCases/WinStreak.h"
#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Frame/RewardAdFlow.h"
#include "Presentation/Screens/WinStreak/WinStreakView.h"

namespace Quandrel::Games::Vtx::Screens::WinStreak {

namespace {

constexpr TimeSpan AdLoadTimeout = TimeSpan::FromSeconds(8);

} // namespace

void WinStreakPresenter::OnBind() {
    Use<AppRequestsPrepareRewardedAdForWinStreakShield>()->Execute();
}

void WinStreakPresenter::CloseRequested() {
    DisableTouchInput();
    Try([this] { view->Close(); });
}

void WinStreakPresenter::BuyShieldRequested() {
    DisableTouchInput();
    TryAsync(Bind(this, &WinStreakPresenter::BuyShield));
}

Task<> WinStreakPresenter::BuyShield() {
    const auto shield = Use<UserPurchasesWinStreakShield>()->Execute();
    if (!shield) {
        // An empty result means that nothing was bought. Input stays off under the message box,
        // which is handed the call that turns it on again.
        MessageBoxes::InsufficientFunds_CoinPackPurchase({this, &WinStreakPresenter::EnableTouchInput});
        co_return;
    }
    // The model goes first because the view builds the active panel from ActiveShield, and reading
    // that while it is empty throws.
    model->ShieldActivated(shield->EndTime);
    co_await view->ShieldActivated();
    EnableTouchInput();
}

void WinStreakPresenter::WatchAdRequested() {
    DisableTouchInput();
    TryAsync(Bind(this, &WinStreakPresenter::WatchAd));
}

Task<> WinStreakPresenter::WatchAd(Ref<IScope> scope) {
    const RewardAdFlow flow{.Bus = MessageBus(),
                            .Icon = MessageBox::Icon::Stopwatch,
                            .OnAbandoned = {this, &WinStreakPresenter::EnableTouchInput},
                            .Purpose = "win streak shield",
                            .View = view};
    const auto summary = co_await WatchRewardAd<UserWatchedRewardAdForWinStreakShieldSummary>(
        scope, flow, [this] { return Use<UserRequestsToWatchRewardAdForWinStreakShield>()->Execute(AdLoadTimeout); });
    if (!summary) {
        // Input is not turned on here because the flow was given EnableTouchInput as OnAbandoned.
        co_return;
    }

    model->ShieldActivated(summary->EndTime);
    co_await view->ShieldActivated();
    co_await view->ShowRewardAdChallengeUpdate(summary->ChallengeSummary);
    EnableTouchInput();
}

} // namespace Quandrel::Games::Vtx::Screens::WinStreak
