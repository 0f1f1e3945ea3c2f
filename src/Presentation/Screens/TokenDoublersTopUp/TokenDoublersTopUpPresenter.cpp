#include "Presentation/Screens/TokenDoublersTopUp/TokenDoublersTopUpPresenter.h"

#include "Application/Messages/AdMessages.h"
#include "Application/UseCases/RewardAds.h"
#include "Domain/DomainExceptions.h"
#include "Presentation/Frame/MessageBoxes.h"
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
        CloseAfter(view->AnimateSuccess_Pack(panel, summary.TokenDoublersCount), {});
    });
}

void TokenDoublersTopUpPresenter::PassSelected(TokenDoublerPassType type, const Ref<TokenDoublerPassPanel>& panel) {
    TryPurchase([&] {
        const auto summary = Use<UserPurchasesTokenDoublerPass>()->Execute(type);
        CloseAfter(view->AnimateSuccess_Pass(panel, summary.Duration), {});
    });
}

void TokenDoublersTopUpPresenter::TryPurchase(const Action& purchase) {
    DisableTouchInput();
    Try(purchase, {.OnInsufficientFunds = {this, &TokenDoublersTopUpPresenter::OnInsufficientFunds}});
}

void TokenDoublersTopUpPresenter::OnInsufficientFunds(const InsufficientFundsException& shortfall) {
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

Task<> TokenDoublersTopUpPresenter::WatchRewardAd(Ref<TokenDoublerPassPanel> panel, Ref<IScope> scope) {
    view->PauseBackgroundMusic();
    const CompleteToken waitBox = co_await MessageBoxes::Ads_Loading(MessageBox::Icon::Tokens);
    MessageBus()->SubscribeTo<ShowingRewardedAd>(scope, [waitBox] { waitBox.Complete(); });

    try {
        const auto summary = co_await Use<UserRequestsToWatchRewardAdForTokenDoublerPass>()->Execute(QdTime::Secs(8));
        waitBox.Complete();
        view->UnPauseBackgroundMusic();
        CloseAfter(view->AnimateSuccess_Pass(panel, summary.Duration), {summary.ChallengeSummary});
    } catch (...) {
        waitBox.Complete();
        OnAdFailed(std::current_exception());
    }
}

void TokenDoublersTopUpPresenter::OnAdFailed(const std::exception_ptr& error) {
    if (ExceptionAs<UserCancelledRewardAdException>(error)) {
        ResumeAfterAd();
        view->Close();
        return;
    }

    if (ExceptionAs<OperationCanceledException>(error)) {
        QdLog::Warning("Showing rewarded ad for token doublers timed out.");
    } else {
        QdLog::Warning("Unable to show rewarded ad for token doublers.", {Arg::Exception(error)});
    }
    MessageBoxes::Ads_Unavailable({this, &TokenDoublersTopUpPresenter::ResumeAfterAd});
}

void TokenDoublersTopUpPresenter::ResumeAfterAd() {
    EnableTouchInput();
    view->UnPauseBackgroundMusic();
}

IPromise<> TokenDoublersTopUpPresenter::CloseAfter(IPromise<> animation, TokenDoublersTopUpResult result) {
    co_await std::move(animation);
    view->Close(result);
}

} // namespace Quandrel::Games::Vtx::Screens::TokenDoublersTopUp
