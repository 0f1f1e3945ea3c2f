/*
 * Animates a trophy bar and its count from the standing on show to a new one. Advance stays within
 * a step, while Promote fills the bar, waits for the caller's reward and then starts the next
 * step. Both count through Progress_Animate and store the new standing in `shown` only afterwards,
 * so one call has to finish before the next begins, or the next would count from the old standing.
 */
#include "Presentation/Controls/Meters/TrophyMeter.h"

#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

constexpr float CountDelay = 0.1f;
constexpr float SecondsPerTrophy = 0.1f;
constexpr float FocusTime = 0.2f;

} // namespace

Engine::Vector2 TrophyMeter::GetRewardIconPosInSpaceOf(const Engine::Transform& target) const {
    return rewardIcon ? rewardIcon->GetPositionInSpaceOf(target, {measures.RewardIconCentre, 0}) : Engine::Vector2{};
}

std::string TrophyMeter::ProgressText(int progress, int max) {
    return Format("{0}/{1}", progress, max);
}

// Rounds to a whole unit: a range of 20 to 120 at a fraction of 0.25 gives 45. The highest step
// ignores the count.
float TrophyMeter::FillWidth(const Standing& standing) const {
    if (standing.IsHighest) {
        return measures.ProgressFillMaxMax;
    }
    const float span = measures.ProgressFillMax - measures.ProgressFillMin;
    return RoundToInt(measures.ProgressFillMin + span * ProgressFraction(standing.Progress, standing.Max));
}

// The standing is taken by value because the coroutine needs its own copy across the awaits, where
// a reference could dangle.
IPromise<> TrophyMeter::Advance(Standing next) {
    if (!progressLabel) {
        co_return;
    }

    // Read before the focus fades the label to 1, so that the blur can return to it.
    const float restingAlpha = progressLabel->Alpha();
    ProgressLabel_Focus();
    co_await Progress_Animate(CountDelay, shown.Progress, next.Progress, next.Max);
    shown = next;
    ProgressLabel_Blur(restingAlpha);
}

// Only the reward icon is checked, so a meter that has one needs the glow, the bar and both labels
// too, and for the highest step also the trophy icon and the max label.
IPromise<> TrophyMeter::Promote(Standing next, RewardCallback onReward, Action onNumberChanged) {
    if (!rewardIcon) {
        co_return;
    }

    const auto sfxGlow = AddAudioEmitter(AudioClipLibrary().MatchResults_Glow());
    const float restingAlpha = progressLabel->Alpha();
    glow->Enable();
    glow->SetScaleF(0);
    ProgressLabel_Focus();
    co_await Progress_Animate(CountDelay, shown.Progress, shown.Max, shown.Max);
    co_await onReward().PassingOnRejection();

    sfxGlow->Play();
    glow->ScaleTo(0.3f, GlowScale);
    glow->RotateContinuously(-40);
    co_await numberLabel->ScaleTo(0.1f, 1.1f);
    ShowStartOf(next);
    onNumberChanged();
    co_await numberLabel->ScaleTo(0.1f, 1, {.Delay = 0.1f});

    // With nothing left over, ShowStartOf has already emptied the bar and written a count of 0.
    if (!next.IsHighest && next.Progress != 0) {
        co_await Progress_Animate(CountDelay, 0, next.Progress, next.Max);
    }

    shown = next;
    glow->ScaleTo(0.6f, 0, {.Delay = measures.GlowHoldTime, .DisableOnComplete = true});
    if (!next.IsHighest) {
        ProgressLabel_Blur(restingAlpha);
    }
    co_await Wait(measures.RestTime);
}

void TrophyMeter::ShowStartOf(const Standing& next) {
    numberLabel->SetText(Text(next.Number));
    progressFill->SetWidth(next.IsHighest ? measures.ProgressFillMaxMax : 0);
    if (next.IsHighest) {
        iconTrophy->Disable();
        rewardIcon->Disable();
        progressLabel->Disable();
        maxLabel->Enable();
    } else {
        progressLabel->SetText(ProgressText(0, next.Max));
    }
}

IPromise<> TrophyMeter::Progress_Animate(float delay, int startValue, int endValue, int maxValue) {
    const float endWidth = FillWidth({.Progress = endValue, .Max = maxValue});
    progressFill->SetEnabled(endValue > 0 || !measures.HidesEmptyFill);
    if (endValue <= startValue) {
        progressFill->SetWidth(endWidth);
        progressLabel->SetText(ProgressText(endValue, maxValue));
        co_await Wait(delay);
        co_return;
    }

    const auto sfxFill = AddAudioEmitter(AudioClipLibrary().Common_MeterFill(), std::nullopt, true);
    // Going from 12 to 20 takes 0.8 seconds, after the delay.
    const float time = (endValue - startValue) * SecondsPerTrophy;
    const auto resize = [this](float width) { progressFill->SetWidth(width); };
    // Many frames round to the same number, so the text is rewritten only when the rounded value
    // changes. Starting at -1 makes the first frame write it too.
    const auto count = [this, maxValue, counted = -1](float value) mutable {
        if (std::exchange(counted, RoundToInt(value)) != RoundToInt(value)) {
            progressLabel->SetText(ProgressText(counted, maxValue));
        }
    };
    progressFill->Tween(time, resize, FillWidth({.Progress = startValue, .Max = maxValue}), endWidth,
                        {.Delay = delay, .Kind = TweenKind::Scale});
    co_await progressLabel->Tween(time, count, startValue, endValue, {.Delay = delay, .OnStart = [sfxFill] { sfxFill->Play(); }});

    // Nobody awaits this, so the closure keeps its own reference to the emitter until the sound
    // has stopped.
    sfxFill->StopRespectingLoop().Then([sfxFill] { sfxFill->Dispose(); });
}

void TrophyMeter::ProgressLabel_Focus() {
    // Makes the label grow about its middle.
    progressLabel->UpdatePivot(Pivot::MiddleCenter);
    progressLabel->FadeTo(FocusTime, 1);
    progressLabel->ScaleTo(FocusTime, 1.1f);
}

void TrophyMeter::ProgressLabel_Blur(float alpha) {
    progressLabel->FadeTo(FocusTime, alpha);
    progressLabel->ScaleTo(FocusTime, 1);
}

} // namespace Quandrel::Games::Vtx
