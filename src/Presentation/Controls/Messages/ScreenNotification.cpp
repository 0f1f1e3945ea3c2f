/*
 * Slides a strip in from beyond the screen's left side, holds it long enough to read, and takes it
 * out in its subclass's own way before disabling it. `Create` picks the subclass and then has it
 * built, and the subclass supplies the look and the exit. One strip can be shown again and again,
 * so each showing first clears away the last one's tweens, waits, place and alpha.
 */
#include "Presentation/Controls/Messages/ScreenNotification.h"

#include "Application/UseCases/Summaries/RewardAdSummaries.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx {

namespace {

// With the video icon's offset of -81.5 from the label's right end, the icon's centre lies 18.5 to
// the left of a label this wide, clear of the title's field.
constexpr float TitleWidthWithIcon = 63;

/// Fades away.
class ScreenNotification_InProgress final : public ScreenNotification {
    Look LookFrom(const IScreenNotificationSprites& sprites) const override {
        // At rest 30 of the 170 units lie beyond the screen's left edge, so 140 show.
        return {.BaseSprites = sprites.ScreenNotification_InProgress(),
                .ProgressLabelOffsetX = -3,
                .RestOffsetX = -30,
                .TitleLabelOffsetX = -37,
                .Width = 170};
    }

    IPromise<> OnAnimateOut() override { return FadeTo(0.2f, 0, {.Easing = Ease::InQuad}); }
};

/// Shoots off to the right.
class ScreenNotification_Completed final : public ScreenNotification {
    Look LookFrom(const IScreenNotificationSprites& sprites) const override {
        // Here 96 of the 250 units stay beyond the left edge, so 154 show.
        return {.BaseSprites = sprites.ScreenNotification_Complete(),
                .ProgressLabelOffsetX = -13,
                .RestOffsetX = -96,
                .TitleLabelOffsetX = -48,
                .Width = 250};
    }

    IPromise<> OnAnimateOut() override {
        // `InBack` draws the strip back a little before it shoots off, and the sound comes 0.25
        // seconds into the 0.6 second move.
        PlayAudioClip(exitClip, {.Delay = 0.25f});
        return MoveTo(0.6f, {.x = DeviceScreen::Instance()->ScreenSizeScaled.x}, {.Easing = Ease::InBack});
    }

    Ref<QdAudioClip> exitClip = Retained(AudioClipLibrary().Match_Challenge_Complete_Out(), this);
};

} // namespace

ScreenNotificationUpdate
ScreenNotificationUpdate::CreateFor_Challenge_WatchRewardAd(const UserWatchedRewardAdChallengeSummary& summary,
                                                            const IScreenNotificationSprites& sprites) {
    return {.Progress = summary.Progress,
            .Target = summary.Target,
            .Text = Control::Texts().Get("meta.challenges.titles.watch_reward_ads.notification"),
            .Icon = ScreenNotificationIcon{
                .Offset = {-81.5f, 1}, .Sprite = sprites.ScreenNotification_Icon_Video(), .Scale = {1.15f, 1.15f}}};
}

Ref<ScreenNotification> ScreenNotification::Create(bool isComplete, float yOffset, const Ref<IControlContainer>& parent,
                                                   const IScreenNotificationSprites& sprites, const Ref<QdTexture>& texture) {
    // `yOffset` runs from the parent's top to the strip's middle, whatever the height of its
    // sprites.
    const ControlArgs control{.Parent = parent, .Layout = TopLeft().Pivot_MiddleLeft().Offset(0, yOffset)};
    Ref<ScreenNotification> strip;
    if (isComplete) {
        strip = Control::Create<ScreenNotification_Completed>(control);
    } else {
        strip = Control::Create<ScreenNotification_InProgress>(control);
    }
    // A step after construction, because it calls the virtual `LookFrom`, which needs the finished
    // subclass.
    strip->Build(sprites, texture);
    return strip;
}

void ScreenNotification::Build(const IScreenNotificationSprites& sprites, const Ref<QdTexture>& texture) {
    const Look look = LookFrom(sprites);
    // Turns a place on the screen into one for `MoveTo`, read before anything moves the strip: if
    // it starts at 20 on the screen, a rest of -30 becomes -50.
    restOffsetX = look.RestOffsetX - ScreenPos().x;
    sfxAnimateIn = AddAudioEmitter(AudioClipLibrary().Match_Challenge_Complete_In());

    BuildStrip(look, texture, sprites.ScreenNotification_Icon_Video());
    bounds = baseImage->LocalBounds();
}

IPromise<> ScreenNotification::Show(ScreenNotificationUpdate update, float delay) {
    // Stops a showing that is still under way, whose exit or hold would otherwise run against the
    // new one.
    DestroyAllTweens();
    DestroyAllWaits();
    Enable();

    UpdateProgress(update.Progress, update.Target);
    if (update.Icon) {
        ShowTitle(update.Text, TitleWidthWithIcon, update.Icon->Sprite, update.Icon->Offset);
        icon->SetScale(update.Icon->Scale);
    } else {
        ShowTitle(update.Text);
    }

    // The sound and the slide get the same delay, so they start together.
    sfxAnimateIn->Play({.Delay = delay});
    co_await AnimateIn(delay);
    co_await Wait(HoldTime);
    co_await OnAnimateOut();
    Disable();
}

IPromise<> ScreenNotification::AnimateIn(float delay) {
    // A fade out leaves the alpha at 0 and a shot to the right leaves the strip off that side, so
    // both are reset before it slides in.
    SetAlpha(1);
    MoveOffScreenLeft(this);
    Enable();
    return MoveTo(0.3f, {.x = restOffsetX}, {.Delay = delay, .Easing = Ease::OutBack, .Kind = "AnimateIn"});
}

} // namespace Quandrel::Games::Vtx
