/*
 * Answers the hub's requests by replacing the hub with another screen or by opening a popup over
 * it, while bus messages keep the trays and panels current. A request that opens a popup locks
 * touch input first, and the unlocking belongs to whatever runs last: the close callback, or the
 * end of the coroutine that plays what follows. Announcements go through OpenAnnouncementPopup,
 * which turns the popup's callbacks into a promise. It locks but does not unlock, so its callers
 * must unlock after awaiting it.
 */
#include "Presentation/Screens/Home/HomePresenter.h"

#include "Application/Messages/LifecycleMessages.h"
#include "Application/Messages/ProfileMessages.h"
#include "Application/Messages/StarLeagueMessages.h"
#include "Application/Services/IUserBehaviourSink.h"
#include "Application/UseCases/AnnouncementsShown.h"
#include "Application/UseCases/PlatformRequests.h"
#include "Application/UseCases/RewardAds.h"
#include "Application/UseCases/SkinEvents.h"
#include "Application/UseCases/TokenDoublerTopUp.h"
#include "Domain/DomainMessages.h"
#include "Presentation/Controls/Trays/CurrencyTray.h"
#include "Presentation/Controls/Trays/ProfileTray.h"
#include "Presentation/Controls/Trays/TokenDoublerPanel.h"
#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Frame/PopupScreen.h"
#include "Presentation/Frame/RewardAdFlow.h"
#include "Presentation/Screens/AdBlockConversion/AdBlockConversionModel.h"
#include "Presentation/Screens/AvatarSelect/AvatarSelectModel.h"
#include "Presentation/Screens/CharacterSelect/CharacterSelectModel.h"
#include "Presentation/Screens/FreeGift/FreeGiftModel.h"
#include "Presentation/Screens/Home/HomeView.h"
#include "Presentation/Screens/Leaderboards/LeaderboardsModel.h"
#include "Presentation/Screens/Matchmaking/MatchmakingModel.h"
#include "Presentation/Screens/Profile/ProfileModel.h"
#include "Presentation/Screens/RoadToGlory/RoadToGloryModel.h"
#include "Presentation/Screens/SeasonPass/SeasonPassModel.h"
#include "Presentation/Screens/Settings/SettingsModel.h"
#include "Presentation/Screens/Shop/ShopModel.h"
#include "Presentation/Screens/SignInReminder/SignInReminderModel.h"
#include "Presentation/Screens/SkinEvent/SkinEventModel.h"
#include "Presentation/Screens/SpecialPackConversion/SpecialPackConversionModel.h"
#include "Presentation/Screens/SpecialPackConversion_Old/SpecialPackConversionModel_Old.h"
#include "Presentation/Screens/TokenDoublersTopUp/TokenDoublersTopUpModel.h"
#include "Presentation/Screens/VipConversion/VipConversionModel.h"
#include "Presentation/Screens/WelcomeParty/WelcomePartyModel.h"
#include "Presentation/Screens/WinStreak/WinStreakModel.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Games.Core.Engine/Colors/QdColor.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"
#include "Quandrel.Games.Core/Security/AuthMessages.h"

namespace Quandrel::Games::Vtx::Screens::Home {

using SpecialPackConversion::SpecialPackConversionRewardTarget;
using TokenDoublersTopUp::TokenDoublersTopUpModelBuilder;

// The handlers write the message's payload straight to the view, so a change made while the hub is
// up shows without building the model again.
void HomePresenter::OnBind() {
    const auto bus = MessageBus();

    bus->SubscribeTo<FirmCcyUpdated>(
        view, [this](const FirmCcyUpdated& update) { view->FirmCurrencyTray()->SetValue(update.NewBalance.Amount); });
    bus->SubscribeTo<HardCcyUpdated>(
        view, [this](const HardCcyUpdated& update) { view->HardCurrencyTray()->SetValue(update.NewBalance.Amount); });
    bus->SubscribeTo<SoftCcyUpdated>(view, [this](const SoftCcyUpdated& update) {
        // Coins that come in are counted by their animation.
        if (update.IsSpend()) {
            // A spend from 500 to 300 shows 300 at once. A gain from 300 to 350 is skipped,
            // because setting 350 here would run ahead of the animation that is given both
            // balances.
            view->SoftCurrencyTray()->SetValue(update.NewBalance.Amount);
        }
    });

    bus->SubscribeTo<ReauthenticationRequired>(view, [this] { view->ProfileTray()->RequiresAttention(); });
    bus->SubscribeTo<UserAcknowledgedReauthenticationRequired>(view, [this] { view->ProfileTray()->ClearNotification(); });
    bus->SubscribeTo<SelectedAvatarChanged>(
        view, [this](const SelectedAvatarChanged& change) { view->ProfileTray()->UpdateAvatar(change.AvatarId); });
    bus->SubscribeTo<UserNameUpdated>(view,
                                      [this](const UserNameUpdated& update) { view->ProfileTray()->UpdateName(update.NewName); });

    bus->SubscribeTo<WinStreakShieldActivated>(
        view, [this](const WinStreakShieldActivated& shield) { view->UpdateWinStreakShield(shield.EndTime); });
    bus->SubscribeTo<StarLeagueCompetitionStatusUpdated>(view, [this](const StarLeagueCompetitionStatusUpdated& update) {
        // From runs before the view is touched, so a status it cannot turn into a model leaves the
        // panel as it was, and the exception does not travel back into the bus.
        try {
            view->UpdateStarLeague(StarLeaguePanelModel::From(update.Status));
        } catch (...) {
            QdLog::Warning("Unable to update StarLeague panel.", {Arg::Exception(std::current_exception())});
        }
    });
}

void HomePresenter::CharacterSelectorRequested() {
    ReplaceAllScreensWithModelFrom<CharacterSelect::CharacterSelectModelBuilder>();
}

// Touch is locked before the use case is asked, so a second tap cannot start another match or
// popup while the first is being handled. The offer unlocks it on closing; the way into
// matchmaking leaves it locked.
void HomePresenter::PlayRequested() {
    DisableTouchInput();

    Try([this] {
        if (Use<ShouldShowPreMatchTokenDoublersTopUp>()->Execute()) {
            OfferDoublersBeforeMatch();
        } else {
            EnterMatchmaking();
        }
    });
}

// Puts the offer between the tap and the match. The popup's later choice is bound to
// EnterMatchmaking, so putting the offer off still leads to the match, while closing the popup
// frees the hub again.
void HomePresenter::OfferDoublersBeforeMatch() {
    view->StopAttractingAttention();

    const auto builder = Construct<TokenDoublersTopUpModelBuilder>();
    builder->SetOnLaterRequested({this, &HomePresenter::EnterMatchmaking}).SetSpeechBubbleT9NIdForPreMatch();

    // The showing is recorded when the popup closes, not when it is asked for.
    const auto onClose = [this] {
        Use<AppShowedPreMatchTokenDoublerTopUp>()->Execute();
        EnableTouchInput();
    };
    // The model is built here and not through a factory, so an exception from Build reaches the
    // Try in PlayRequested.
    TryOpenPopup(builder->Build(view->TokenDoublerPanel()),
                 {.BeforeOpen = {this, &HomePresenter::SurfaceTraysWhileOpen}, .OnClose = onClose});
}

void HomePresenter::EnterMatchmaking() {
    TransitionToModelFrom<Matchmaking::MatchmakingModelBuilder>();
}

void HomePresenter::RoadToGloryRequested() {
    ReplaceAllScreensWithModelFrom<RoadToGlory::RoadToGloryModelBuilder>();
}

void HomePresenter::SeasonPassRequested() {
    ReplaceAllScreensWithModelFrom<SeasonPass::SeasonPassModelBuilder>(SeasonPass::SeasonPassTab::Rewards);
}

void HomePresenter::ShopRequested(Shop::ShopSection scrollToSection) {
    // Recorded for this request only: OpenPowerPackShop leads to the same shop without it, since
    // there the announcement brought the player.
    Resolve<IUserBehaviourSink>()->Shop_OpenedVoluntarily();
    // Only the section is bound now. The model itself is built when the bound ShopModel method is
    // called.
    ReplaceAllScreensWith<Shop::ShopModel>(Bind(this, &HomePresenter::ShopModel, scrollToSection));
}

Shop::ShopModel HomePresenter::ShopModel(Shop::ShopSection scrollToSection) const {
    return Construct<Shop::ShopModelBuilder>()->ScrollTo(scrollToSection).Build();
}

// Opens the same screen as SeasonPassRequested, on another tab.
void HomePresenter::ShowChallengesRequested() {
    ReplaceAllScreensWithModelFrom<SeasonPass::SeasonPassModelBuilder>(SeasonPass::SeasonPassTab::DailyChallenges);
}

void HomePresenter::StarLeagueRequested() {
    ReplaceAllScreensWithModelFrom<Leaderboards::LeaderboardsModelBuilder>();
}

void HomePresenter::AvatarSelectorRequested() {
    OpenOverHub(ModelFrom<AvatarSelect::AvatarSelectModelBuilder>());
}

// Interest is reported from the BeforeOpen hook, which is handed the popup, and so not at the tap
// itself.
void HomePresenter::GetAdBlockRequested() {
    OpenOverHub(ModelFrom<AdBlockConversion::AdBlockConversionModelBuilder>(),
                [this] { Resolve<IUserBehaviourSink>()->AdBlock_InterestShown(); });
}

// The close callback does not unlock touch directly. It hands the result to OnDoublerTopUpClosed,
// which unlocks once the follow-up has been played.
void HomePresenter::GetTokenDoublerRequested() {
    DisableTouchInput();
    view->TokenDoublerPanel()->StopAttractingAttention();

    TryOpenPopup(ModelFrom<TokenDoublersTopUpModelBuilder>(view->TokenDoublerPanel()),
                 {.BeforeOpen = {this, &HomePresenter::SurfaceTraysWhileOpen},
                  .OnClose = [this](const PopupResult& result) { OnDoublerTopUpClosed(result); }});
}

// Takes the result by value because the coroutine can suspend and outlive the reference that the
// close callback was given. A result of another type, or none, counts as no top-up and draws
// attention to the panel again.
IPromise<> HomePresenter::OnDoublerTopUpClosed(PopupResult result) {
    if (const auto topUp = result.As<TokenDoublersTopUp::TokenDoublersTopUpResult>()) {
        co_await view->ShowRewardAdChallengeUpdate(topUp->RewardAdChallengeSummary);
        // The count is refreshed after the progress animation has ended, so the number does not
        // change ahead of it.
        view->UpdateCoachsChallengeNotificationCount();
    } else {
        view->HighlightTokenDoublerPanel();
    }
    EnableTouchInput();
}

void HomePresenter::ProfileRequested() {
    OpenOverHub(ModelFrom<Screens::Profile::ProfileModelBuilder>());
}

void HomePresenter::SettingsRequested() {
    OpenOverHub(ModelFrom<Settings::SettingsModelBuilder>());
}

IPromise<> HomePresenter::FreeGiftRequested_FirstStarLeague() {
    return Announce(ModelFrom<FreeGift::FreeGiftModelBuilder>(view->ProfileTray()), true);
}

// The offer's result is dropped, as the hub changes nothing after it. OpenOffer has already
// unlocked everything by the time it returns.
IPromise<> HomePresenter::GlobalOfferRequested(SpecialPackType id) {
    using SpecialPackConversion_Old::SpecialPackConversionModelBuilder_Old;

    co_await OpenOffer(ModelFrom<SpecialPackConversionModelBuilder_Old>(id, SpecialPackConversionRewardTarget::Of(view)));
}

IPromise<> HomePresenter::SignInReminderRequested() {
    return Announce(ModelFrom<SignInReminder::SignInReminderModelBuilder>());
}

IPromise<> HomePresenter::SkinEventRequested() {
    const auto createModel = [this]() -> ScreenModel {
        // The use case runs inside the factory, so if it throws, OpenAnnouncementPopup logs it and
        // gives an empty result. A returned value, whatever it holds, means that the avatar is to
        // be awarded.
        const bool shouldRewardAvatar = Use<UserOpensSkinEvent>()->Execute().has_value();
        return BuildModel<SkinEvent::SkinEventModelBuilder>(view->ProfileTray(), shouldRewardAvatar);
    };
    const auto showCredits = [this](const Ref<PopupScreen>& popup) {
        // The balances are raised only when the event is an offer. In its other state the popup
        // opens without them.
        if (model->SkinEvent && model->SkinEvent->IsOffer) {
            SurfaceTraysWhileOpen(popup);
        }
    };
    const PopupResult result = co_await OpenAnnouncementPopup(createModel, false, showCredits);
    co_await CelebrateSkin(result, {view, &HomeView::UpdateSkinEventToOfferState});
}

IPromise<> HomePresenter::SpecialPackOfferAnnouncementRequested(SpecialPackType packType) {
    const auto behaviour = Resolve<IUserBehaviourSink>();

    behaviour->SpecialPackAnnouncement_Opened(packType);
    const PopupResult result = co_await OpenOffer(ModelFrom<SpecialPackConversion::SpecialPackConversionModelBuilder>(
        packType, SpecialPackConversionRewardTarget::Of(view), PowerPackOpening::PowerPackOpeningReturnTarget::Home));
    // Reached even if the popup could not be opened, since that too resolves with an empty result;
    // each opening reported above thus gets its closing.
    behaviour->SpecialPackAnnouncement_Closed(packType);

    // The comparison with true matters: a missing result and a result of false both leave the hub
    // as it is.
    if (result.As<bool>() == true) {
        view->SpecialPackPurchased();
    }
}

// The currency trays have a lock of their own besides the touch lock, and both must be lifted once
// the popup is gone. A popup that fails to open resolves as well, so the unlocking still runs.
IPromise<PopupResult> HomePresenter::OpenOffer(ModelFactory createModel) {
    view->DisableCurrencyTrayInput();
    const PopupResult result = co_await OpenAnnouncementPopup(createModel);

    view->EnableCurrencyTrayInput();
    EnableTouchInput();
    co_return result;
}

IPromise<> HomePresenter::VipConversionRequested(VipConversionType conversionType) {
    return Announce(ModelFrom<VipConversion::VipConversionModelBuilder>(conversionType));
}

IPromise<> HomePresenter::WelcomePartyRequested() {
    const PopupResult result = co_await OpenAnnouncementPopup(ModelFrom<WelcomeParty::WelcomePartyModelBuilder>());
    co_await CelebrateSkin(result, {view, &HomeView::HideWelcomePartyPanel});
}

// The panel is updated before the reward is played, so the hub already shows its new state during
// the animation. The result and the action are held by value, as both must last across the wait.
IPromise<> HomePresenter::CelebrateSkin(PopupResult result, Action updatePanel) {
    try {
        if (const auto skin = result.As<SkinSelectResult>()) {
            updatePanel();
            co_await view->RewardPlayerSkin(*skin);
        }
    } catch (...) {
        QdLog::Error("Unable to handle onClose callback in OpenAnnouncementPopup.", std::current_exception());
    }
    // Placed after the try so that it runs whether a skin was taken, none was, or the celebration
    // threw. Without it a failed animation would leave the hub locked.
    EnableTouchInput();
}

IPromise<> HomePresenter::WinStreakRequested(bool animateIn) {
    const auto createModel = [this]() -> ScreenModel {
        // The builder may give no model. value() then throws, and OpenAnnouncementPopup treats it
        // like any other failure to build, so Announce still unlocks the hub.
        return BuildModel<WinStreak::WinStreakModelBuilder>(WinStreak::GemTrayLifter(view, &HomeView::SurfaceGemTray)).value();
    };

    co_await Announce(createModel, animateIn);
    view->UpdateCoachsChallengeNotificationCount();
}

// Touch stays locked through the message box and on into OpenPowerPackShop, which unlocks it only
// if the shop cannot be built.
void HomePresenter::PowerPackShopUnlocked() {
    DisableTouchInput();
    Use<AppShowedPowerPackShopUnlockedHsa>()->Execute();
    // The callback holds a counted reference, which keeps the presenter alive until the box is
    // answered.
    MessageBoxes::PowerPackShopUnlocked([self = Ref(this)] { self->OpenPowerPackShop(); });
}

IPromise<> HomePresenter::OpenPowerPackShop() {
    co_await view->Wait(0.2f);

    // Success leaves the hub, so only the failing path has to give it back to the player.
    try {
        TransitionTo(Construct<Shop::ShopModelBuilder>()->HighlightPowerPacks().Build(), QdColor::FromHex("9B14AC"));
    } catch (...) {
        QdLog::Error("Unable to build ShopScreen model.", std::current_exception());
        EnableTouchInput();
    }
}

void HomePresenter::InAppReviewRequested() {
    DisableTouchInput();
    // RequestReview unlocks on its last line, which an exception would skip; OnError covers that
    // case.
    TryAsync(Bind(this, &HomePresenter::RequestReview), {.OnError = [this] { EnableTouchInput(); }});
}

Task<> HomePresenter::RequestReview(Ref<IScope> scope) {
    // Subscribed before the review is awaited, so a restart asked for while it runs is vetoed. It
    // uses the task's scope and not the view, as the veto is meant for the review alone.
    MessageBus()->SubscribeTo<AppRestartRequested>(
        scope, [](const AppRestartRequested& request) { request.Veto("HomePresenter", "InAppReview in progress."); });

    co_await Use<AppRequestsInAppReview>()->Execute();
    EnableTouchInput();
}

void HomePresenter::WatchAdForFreeCoinsRequested() {
    DisableTouchInput();
    TryAsync(Bind(this, &HomePresenter::WatchAdForFreeCoins));
}

// Both ways out lead to EndFreeCoinsAd: the payout calls it at its end, and the flow is given it
// as OnAbandoned.
Task<> HomePresenter::WatchAdForFreeCoins(Ref<IScope> scope) {
    const RewardAdFlow flow{.Bus = MessageBus(),
                            .Icon = MessageBox::Icon::Coins,
                            .OnAbandoned = {this, &HomePresenter::EndFreeCoinsAd},
                            .Purpose = "free coins",
                            .View = view};
    const auto summary = co_await WatchRewardAd<UserWatchedRewardAdForFreeCoinsSummary>(scope, flow, [this] {
        view->FreeCoins_ShowingAd();
        return Use<UserRequestsToWatchRewardAdForSoftCcy>()->ExecuteAsync(QdTime::Secs(10));
    });

    // An empty summary skips the whole payout, the call to EndFreeCoinsAd included. That case
    // relies on OnAbandoned.
    if (summary) {
        // Both balances are passed, say 200 and 250, so that the view can count from one to the
        // other; the SoftCcyUpdated handler has left the tray alone for this.
        co_await view->FreeCoins_RewardCoins({summary->Balance.OldValue.Amount, summary->Balance.NewValue.Amount});
        co_await view->ShowRewardAdChallengeUpdate(summary->ChallengeSummary);
        view->UpdateCoachsChallengeNotificationCount();
        EndFreeCoinsAd();
    }
}

// Availability is asked for afresh, since the ad just watched may have been the last one. The
// button goes only when none is left.
void HomePresenter::EndFreeCoinsAd() {
    EnableTouchInput();

    if (!Use<AppRequestsFreeCoinsSummary>()->Execute().Available) {
        view->FreeCoinsAd_Hide();
    }
}

void HomePresenter::OpenOverHub(ModelFactory createModel, BeforeOpen beforeOpen) {
    DisableTouchInput();
    TryOpenPopup(std::move(createModel), {.BeforeOpen = std::move(beforeOpen), .OnClose = [this] { EnableTouchInput(); }});
}

void HomePresenter::SurfaceTraysWhileOpen(const Ref<PopupScreen>& popup) {
    // The raised trays are joined to the popup, so callers need no step of their own to lower
    // them.
    popup->Join(view->SurfaceCurrencyTrays(popup->Owner()));
}

// Not a coroutine: createModel is called before this returns, so a reference to it is enough.
// Copies of the promise in the callbacks share its state, and closing, a failed opening and a
// failed build each resolve it. Awaiting callers therefore go on to their unlocking.
IPromise<PopupResult> HomePresenter::OpenAnnouncementPopup(const ModelFactory& createModel, bool animate, BeforeOpen beforeOpen) {
    Promise<PopupResult> closed;
    DisableTouchInput();

    try {
        TryOpenPopup(createModel(), {.Animate = animate,
                                     .BeforeOpen = std::move(beforeOpen),
                                     .OnClose = [closed](const PopupResult& result) { closed.Resolve(result); },
                                     .OnError = [closed] { closed.Resolve(PopupResult()); },
                                     .RestartAppOnError = false});
    } catch (...) {
        QdLog::Error("Unable to OpenAnnouncementPopup build model.", std::current_exception());
        closed.Resolve(PopupResult());
    }
    return closed;
}

// Takes the factory by value because this is a coroutine, whose frame must own what it uses.
IPromise<> HomePresenter::Announce(ModelFactory createModel, bool animate) {
    co_await OpenAnnouncementPopup(createModel, animate);
    EnableTouchInput();
}

} // namespace Quandrel::Games::Vtx::Screens::Home
