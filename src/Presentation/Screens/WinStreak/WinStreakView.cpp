/*
 * Plays the popup's opening and later swaps its shield panels as a shield starts or runs out.
 * Opening takes one of two paths: on the home screen the meter counts up to the player's streak
 * and the bonus reached is marked, while a new session's announcement sweeps the whole meter up
 * and back down. Both end by sliding in a shield panel if there is one, and only then is the close
 * button enabled. The gem tray surfaces with the offer and goes back when a shield is activated or
 * the popup closes.
 */
#include "Presentation/Screens/WinStreak/WinStreakView.h"

#include "Presentation/Atlases/WinStreak.h"
#include "Presentation/Controls/Messages/ScreenNotification.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/WinStreak/WinStreakPresenter.h"

#include <algorithm>

namespace Quandrel::Games::Vtx::Screens::WinStreak {

namespace {

constexpr float DemonstrationStep = 0.03f; // seconds a win

} // namespace

Task<> WinStreakView::OnOpen(bool animate) {
    if (getStreakShield && !activeStreakShield) {
        SurfaceGemTray();
    }
    co_await (animate ? Open_ForNewSessionAnnouncement() : Open_ForHomeScreen());
    btnClose->Enable();
}

IPromise<> WinStreakView::Open_ForHomeScreen() {
    // The same cap as in CountStreak, which divides by it and so must not be reached with zero. An
    // empty streak gets a short wait in place of the count and the pulse.
    if (std::min(model->Meter.Progress, model->Meter.Target3) > 0) {
        co_await PrepareToCount();
        co_await CountStreak();
        MarkCurrentBonus();
        co_await PulsePopup();
    } else {
        co_await Wait(0.35f);
    }
    co_await AnimateShield(activeStreakShield ? activeStreakShield : getStreakShield);
}

IPromise<> WinStreakView::Open_ForNewSessionAnnouncement() {
    co_await PrepareToCount();
    co_await DemonstrateMeter();
    co_await AnimateShield(getStreakShield);
}

IPromise<> WinStreakView::PrepareToCount() {
    // OnOpen enables the button again once the whole opening has played.
    btnClose->Disable();
    meter->UpdateProgress(0);
    UpdatePivot(Pivot::MiddleCenter);
    return Wait(0.4f);
}

IPromise<> WinStreakView::CountStreak() {
    // A copy, so that the count keeps to one set of numbers across its waits.
    const WinStreakMeterModel streak = model->Meter;
    const int end = std::min(streak.Progress, streak.Target3);
    // Short streaks share 0.3 seconds and longer ones take 0.06 a win: 3 wins step every 0.1
    // seconds, while 10 wins take 0.6 in all.
    const float stepTime = std::max(0.3f / static_cast<float>(end), 0.06f);

    for (int wins = 1; wins <= end; ++wins) {
        co_await Wait(stepTime);
        PlayAudioClip(AudioClipLibrary().Common_ButtonTap());
        meter->UpdateProgress(wins);

        // A bonus that the streak has outgrown nods as the count passes it.
        const bool passes1 = wins == streak.Target1 && streak.Progress >= streak.Target2;
        // With targets of 3, 6 and 10 and a streak of 7, the first bonus nods at 3 but the second
        // stays still at 6, as it is the current one and MarkCurrentBonus will mark it. The nod is
        // not awaited, so the count goes on meanwhile.
        const bool passes2 = wins == streak.Target2 && streak.Progress >= streak.Target3;
        if (passes1 || passes2) {
            (passes1 ? bonus1 : bonus2)->ScaleTo(0.1f, 1.05f, {.Looper = BackAndForth(2)});
        }
    }

    // Wins beyond the last target come in one jump: with a last target of 10 and a streak of 14,
    // the meter steps to 10 and then goes straight to 14.
    if (streak.Progress > end) {
        co_await Wait(stepTime);
        meter->UpdateProgress(streak.Progress);
    }
}

IPromise<> WinStreakView::DemonstrateMeter() {
    const int end = model->Meter.Target3;

    PlayAudioClip(AudioClipLibrary().MatchResults_MeterIn());
    for (int wins = 1; wins <= end; ++wins) {
        co_await Wait(DemonstrationStep);
        DemonstrateStep(wins);
    }
    bonus3->FocusOn(true);
    PlayAudioClip(AudioClipLibrary().Common_Twinkle());

    co_await Wait(0.05f);
    co_await PulsePopup();
    co_await Wait(0.05f);

    PlayAudioClip(AudioClipLibrary().Common_MeterOut());
    bonus3->FocusOff();
    // Runs down to 0, so the meter is left empty. DemonstrateStep handles the first two bonuses in
    // both directions; the third keeps its focus across the pulse and is handled here.
    for (int wins = end; wins >= 0; --wins) {
        DemonstrateStep(wins);
        co_await Wait(DemonstrationStep);
    }
}

void WinStreakView::DemonstrateStep(int wins) {
    if (wins == model->Meter.Target1) {
        bonus1->FocusOnOff();
    } else if (wins == model->Meter.Target2) {
        bonus2->FocusOnOff();
    }
    meter->UpdateProgress(wins);
}

void WinStreakView::MarkCurrentBonus() {
    const WinStreakMeterModel& streak = model->Meter;
    // Highest target first, since a streak that reaches the third has passed the others too. Below
    // the first target nothing is marked.
    if (streak.Progress >= streak.Target3) {
        MarkBonus(bonus3, 16);
    } else if (streak.Progress >= streak.Target2) {
        MarkBonus(bonus2, 7);
    } else if (streak.Progress >= streak.Target1) {
        MarkBonus(bonus1, -2);
    }
}

void WinStreakView::MarkBonus(const Ref<BonusImage>& bonus, float lassoX) {
    PlayAudioClip(AudioClipLibrary().Common_Twinkle());
    bonus->FocusOn(false);

    bonus->AddChild(bonusLasso->Owner(), false);
    // The bonus's own offset and the language's shift add up: the second bonus in Spanish gives 7
    // + 8 = 15.
    bonusLasso->SetAnchoredPos({lassoX + Select(0.0f, {.es = 8, .jp = 5, .pt = 10.5f}), Select(-16.0f, {.pt = -19.3f})});
    bonusLasso->SetScale({Select(1.16f, {.es = 1.279f, .jp = 1.373f, .pt = 1.44f}), 0.86f});
    bonusLasso->Enable();
}

IPromise<> WinStreakView::PulsePopup() {
    return ScaleTo(0.15f, 1.02f, {.Looper = BackAndForth(2)});
}

IPromise<> WinStreakView::AnimateShield(const Ref<Control>& panel) {
    if (!panel) {
        return Promise<>::Resolved();
    }

    // Read before the panel is moved to 130, because this is where the slide has to end.
    const float restX = panel->AnchoredPosX();
    panel->SetAnchoredPosX(130);
    panel->Enable();
    return panel->MoveTo(0.5f, {.x = restX}, {.Easing = Ease::OutBack});
}

IPromise<> WinStreakView::ShieldActivated() {
    RestoreGemTray();
    Create_ShieldActive();
    co_await Wait(0.2f);

    if (getStreakShield) {
        getStreakShield->Disable();
    }
    PlayAudioClip(AudioClipLibrary().Matchmaking_Vs());
    co_await AnimateShield(activeStreakShield);
}

void WinStreakView::OnFrame(float /*deltaTime*/) {
    const bool showsShield = activeStreakShield && activeStreakShield->Enabled();
    // Disabling the panel makes showsShield false on the next frame, so the swap back to the offer
    // is not repeated. Without an offer the panel stays as it is.
    if (showsShield && getStreakShield && model->ActiveShield->Duration() <= TimeSpan::Zero) {
        activeStreakShield->Disable();
        SurfaceGemTray();
        AnimateShield(getStreakShield);
    }
}

IPromise<> WinStreakView::ShowRewardAdChallengeUpdate(const std::optional<UserWatchedRewardAdChallengeSummary>& summary) {
    if (!summary) {
        return Promise<>::Resolved();
    }

    const auto& atlas = Atlases::WinStreak::Instance;
    const auto update = ScreenNotificationUpdate::CreateFor_Challenge_WatchRewardAd(*summary, atlas);
    return ScreenNotification::Create(update.IsComplete(), -2.5f, this, atlas, commonMat->MainTexture())->Show(update, 0.3f);
}

void WinStreakView::SurfaceGemTray() {
    if (model->SurfaceGemTray) {
        gemTrayRestorer = model->SurfaceGemTray(*Owner().Parent());
    }
}

void WinStreakView::RestoreGemTray() {
    gemTrayRestorer();
    // ShieldActivated and Closing both come here, so a restorer that has run is dropped and not
    // run a second time.
    gemTrayRestorer = nullptr;
}

} // namespace Quandrel::Games::Vtx::Screens::WinStreak
