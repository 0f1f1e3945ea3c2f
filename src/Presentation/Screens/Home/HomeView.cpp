/*
 * Runs the home screen once it is built: the opening sequence, the updates that the presenter asks
 * for, and the loan of currency trays to popups. Opening either starts the sequence, which keeps
 * touches off while it plays, or goes straight to the pulse of the token-doubler panel. The
 * updates work on the controls that the build left in the view's fields, so they may be called
 * only after it; panels that depend on the model are tested for null first.
 */
#include "Presentation/Screens/Home/HomeView.h"

#include "Presentation/Atlases/Home.h"
#include "Presentation/Audio/BackgroundAudioPlayer.h"
#include "Presentation/Bases/PresentationExceptions.h"
#include "Presentation/Controls/Backgrounds/Spotlight.h"
#include "Presentation/Controls/Messages/ScreenNotification.h"
#include "Presentation/Controls/Rewards/StandardCurrencyRewarder.h"
#include "Presentation/Controls/Trays/CurrencyTray.h"
#include "Presentation/Controls/Trays/SeasonPassTray.h"
#include "Presentation/Controls/Trays/TokenDoublerPanel.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Home/CharacterSpotlight.h"
#include "Presentation/Screens/Home/CoachsChallenges.h"
#include "Presentation/Screens/Home/FreeCoinsButton.h"
#include "Presentation/Screens/Home/HomeIconButton.h"
#include "Presentation/Screens/Home/HomePresenter.h"
#include "Presentation/Screens/Home/HomeScreenAnnouncements.h"
#include "Presentation/Screens/Home/PlayButton.h"
#include "Presentation/Screens/Home/SkinEventPanel.h"
#include "Presentation/Screens/Home/SkinRewarder.h"
#include "Presentation/Screens/Home/StarLeaguePanel.h"
#include "Presentation/Screens/Home/TokensEarnedOpeningTask.h"
#include "Presentation/Screens/Home/WelcomePartyPanel.h"
#include "Presentation/Screens/Home/WinStreakPanel.h"
#include "Quandrel.Core/Logging/QdLog.h"

namespace Quandrel::Games::Vtx::Screens::Home {

namespace {

// Trays and restorers are matched by index. The returned action holds copies of both lists, so it
// can be run long after this call has ended.
Action SurfaceTrays(const std::vector<Ref<CurrencyTray>>& trays, Engine::SceneObject& popup) {
    std::vector<Ref<HierarchyRestorer>> restorers;
    for (const Ref<CurrencyTray>& tray : trays) {
        tray->DisableTouchInput();
        restorers.push_back(tray->Surface(popup));
    }

    // Backwards, since each remembers its index among those that were still there.
    return [trays, restorers] {
        // Say three trays stand at 4, 5 and 6: as each is lifted out the next moves down, so all
        // three remember 4. Put back last to first they stand in the old order, while first to
        // last would reverse them. The test comes before the decrement, so the unsigned index ends
        // the loop at 0 and an empty list is skipped.
        for (std::size_t index = trays.size(); index-- > 0;) {
            trays[index]->EnableTouchInput();
            restorers[index]->RestoreSetting_OriginalSiblingIndex();
        }
    };
}

} // namespace

Task<> HomeView::OnOpen(bool /*animate*/) {
    BackgroundAudioPlayer().Play_Main(1.5f);

    if (HasOpeningSequence()) {
        // Not awaited, so the screen counts as open while the sequence still plays. Nobody
        // receives its failure either, which is why it catches everything itself.
        PlayOpeningSequence();
    } else {
        HighlightTokenDoublerPanel();
    }
    return Task<>::CompletedTask();
}

bool HomeView::HasOpeningSequence() const {
    // Has to name everything that the sequence can play. A step missing here would be skipped
    // whenever it is the only one.
    return tokensEarnedOpeningTask || model->HasAnnouncements() || model->HighlightSeasonPassTray ||
           model->HighlightTandleButton || model->HighlightPlayButton || model->NewSessionAnimationOpeningTask;
}

IPromise<> HomeView::PlayOpeningSequence() {
    DisableTouchInput();

    try {
        if (tokensEarnedOpeningTask) {
            co_await Wait(0.5f);
            co_await tokensEarnedOpeningTask->Execute();
        }
        co_await PlayAnnouncements();
        co_await Wait(0.2f);
        co_await PlayHighlight();
        // Comes last so that the pulse doesn't compete with the highlight. It is skipped when a
        // step before it throws.
        HighlightTokenDoublerPanel();
    } catch (const QdBreakChain&) {
        co_return; // Whoever took over decides about the touches.
    } catch (...) {
        // Logged and not thrown on, so that control reaches the line that turns touches on again.
        // Otherwise one failed step would leave the screen deaf.
        QdLog::Error("Unhandled error in HomeScreen.Open.", std::current_exception());
    }
    EnableTouchInput();
}

IPromise<> HomeView::PlayAnnouncements() {
    for (const Ref<IHomeScreenAnnouncement>& announcement : model->Announcements) {
        // The temporary Ref lasts until the whole awaited expression is done, and so holds the
        // presenter while the announcement runs.
        co_await announcement->Execute(*Ref<HomePresenter>(presenter));

        // A popup also closes when it leads to another screen.
        if (IsDisposed()) {
            throw QdBreakChain("The home screen has been left.");
        }
        // Repeated after each one, so that touches are off for the next step even if this
        // announcement turned them on.
        DisableTouchInput();
    }
}

IPromise<> HomeView::PlayHighlight() {
    const ControlArgs overAll{.Parent = this, .Layout = Fill()};

    // The order of the branches is the order of rank: if both the season pass tray and the play
    // button are flagged, only the tray is highlighted.
    if (model->HighlightSeasonPassTray) {
        co_await Wait(0.3f);
        co_await Spotlight::Create({.Control = overAll, .Darkness = 0.6f, .Lifted = seasonPassTray, .PulseInterval = 1.5f})
            ->Execute();
    } else if (model->HighlightTandleButton) {
        co_await Wait(0.3f);
        co_await Spotlight::Create({.Control = overAll, .Lifted = tandleButton})->Execute();
    } else if (model->HighlightPlayButton) {
        co_await Wait(0.3f);
        // Only started, not awaited, so the sequence goes on and the player can tap the button
        // while it beckons.
        playButton->Beckon();
    } else if (model->NewSessionAnimationOpeningTask) {
        co_await Wait(0.2f);
        co_await AnimateForNewSession(*model->NewSessionAnimationOpeningTask);
    }
}

// The model is taken by value, so the coroutine has its own copy across the wait. Both parts may
// apply, and then the button beckons only after the challenges are in.
IPromise<> HomeView::AnimateForNewSession(HomeModel::NewSessionAnimationOpeningTaskModel animation) {
    if (animation.Challenges_NoProgress) {
        co_await coachsChallenges->AnimateIn_NoProgress();
    }
    if (animation.PlayButton_Animate) {
        playButton->Beckon();
    }
}

void HomeView::HighlightTokenDoublerPanel() {
    if (model->HighlightTokenDoublerPanel) {
        tokenDoublerPanel->AttractAttentionContinuously();
    }
}

void HomeView::StopAttractingAttention() {
    VtxView::StopAttractingAttention();
    playButton->StopAttractingAttention();
}

void HomeView::UpdateStarLeague(const StarLeaguePanelModel& starLeague) {
    starLeaguePanel->Bind(starLeague);
}

void HomeView::UpdateWinStreakShield(DateTime endTime) {
    if (winStreakPanel) {
        winStreakPanel->UpdateShield(endTime);
    }
}

void HomeView::UpdateCoachsChallengeNotificationCount() {
    // The model's count is a callback that reads the profile when called, so nothing in the model
    // has to be refreshed first.
    coachsChallenges->UpdateNotificationCount(model->CoachsChallenges.NotificationCount());
}

void HomeView::UpdateSkinEventToOfferState() {
    // The panel is made only when the model has a skin event, so this one test also covers the
    // access to the model below.
    if (skinEventPanel) {
        model->SkinEvent->Collected();
        skinEventPanel->UpdateToOfferState();
    }
}

void HomeView::HideWelcomePartyPanel() {
    if (welcomePartyPanel) {
        welcomePartyPanel->Disable();
    }
}

void HomeView::SpecialPackPurchased() {
    // Keeps later calls from starting the pulse. One that already runs is not stopped here.
    model->HighlightTokenDoublerPanel = false;
    shopIconButton->ClearBadge_New();
}

void HomeView::FreeCoins_ShowingAd() {
    freeCoinsButton->StopAttractAttention();
}

void HomeView::FreeCoinsAd_Hide() {
    freeCoinsButton->AnimateOut();
}

IPromise<> HomeView::FreeCoins_RewardCoins(UpdatedField<int> balance) {
    return ccyRewarder->Animate({.Tray = softCcyTray,
                                 .Source = freeCoinsButton,
                                 .Balance = balance,
                                 .Sprite = Atlases::Home::Instance.Reward_Coin(),
                                 .CurrencyType = CurrencyType::Soft,
                                 .TargetNum = 35});
}

IPromise<> HomeView::RewardPlayerSkin(const SkinSelectResult& skin) {
    // The spotlight turns to the character in its default skin first; the new skin is given to the
    // rewarder alone, which then works on that spotlight.
    charSpotlight->UpdateCharacter(skin.CharacterId, SkinId::Default, skin.Type);
    return SkinRewarder::Create({.Parent = this, .Material = commonMat, .SkinId = skin.SkinId, .Spotlight = charSpotlight})
        ->Animate();
}

IPromise<> HomeView::ShowRewardAdChallengeUpdate(std::optional<UserWatchedRewardAdChallengeSummary> summary) {
    // Without a summary the promise is fulfilled with nothing shown.
    if (summary) {
        const auto& atlas = Atlases::Home::Instance;
        const auto update = ScreenNotificationUpdate::CreateFor_Challenge_WatchRewardAd(*summary, atlas);
        co_await ScreenNotification::Create(update.IsComplete(), -50, this, atlas, commonMat->MainTexture())->Show(update);
    }
}

void HomeView::DisableCurrencyTrayInput() {
    for (const Ref<CurrencyTray>& tray : {firmCcyTray, hardCcyTray, softCcyTray}) {
        tray->DisableTouchInput();
    }
}

void HomeView::EnableCurrencyTrayInput() {
    for (const Ref<CurrencyTray>& tray : {firmCcyTray, hardCcyTray, softCcyTray}) {
        tray->EnableTouchInput();
    }
}

Action HomeView::SurfaceCurrencyTrays(Engine::SceneObject& popup) {
    return SurfaceTrays({firmCcyTray, hardCcyTray, softCcyTray}, popup);
}

Action HomeView::SurfaceGemTray(Engine::SceneObject& popup) {
    // The other two trays stay in place and go on taking touches.
    return SurfaceTrays({hardCcyTray}, popup);
}

} // namespace Quandrel::Games::Vtx::Screens::Home
