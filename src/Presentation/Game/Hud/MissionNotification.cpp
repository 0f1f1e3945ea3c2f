/*
 * Slides a mission tag in from beyond the left edge, and takes it away again by a route that
 * depends on its kind. Show clears what is left of an earlier showing, enables the tag, writes its
 * text and returns the promise of the kind's OnShow. The exits end in Park, which puts the tag
 * back into its hidden starting state so that it can be shown again.
 */
#include "Presentation/Game/Hud/MissionNotification.h"

#include "Presentation/Atlases/Match.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx {

namespace {

constexpr float TitleWidthWithIcon = 60;
constexpr float Volume = 0.3f;

} // namespace

// The pivot at the middle left makes the anchored x the strip's left end, which the slides below
// count on. The tag starts disabled, and Show enables it.
ControlArgs MissionNotification::ArgsFor(const Ref<Control>& parent, std::string name) {
    return {.Parent = parent, .Enabled = false, .Layout = TopLeft().Pivot_MiddleLeft(), .Name = std::move(name)};
}

void MissionNotification::Build(const Ref<QdTexture>& texture) {
    sfxComplete_In = AddAudioEmitter(AudioClipLibrary().Match_Challenge_Complete_In(), Volume);
    sfxComplete_Out = AddAudioEmitter(AudioClipLibrary().Match_Challenge_Complete_Out(), Volume);
    sfxProgress_In = AddAudioEmitter(AudioClipLibrary().Match_Challenge_Progress_In(), Volume);

    BuildStrip(look, texture, Atlases::Match::Instance.MissionNotification_Icon_Halloween());
}

Engine::Bounds MissionNotification::Bounds() const {
    return baseImage->Bounds();
}

// Earlier tweens and waits are stopped before anything else, so that an old hold or slide cannot
// carry the new showing away.
IPromise<> MissionNotification::Show(const MissionNotificationUpdate& update, float delay) {
    animatingOutRight = false;
    DestroyAllTweens();
    DestroyAllWaits();
    Enable();
    UpdateText(update);
    return OnShow(delay);
}

void MissionNotification::UpdateText(const MissionNotificationUpdate& update) {
    UpdateProgress(update.Progress, update.Target);
    if (update.Icon) {
        ShowTitle(update.Text, TitleWidthWithIcon, update.Icon->Sprite, update.Icon->Offset);
    } else {
        ShowTitle(update.Text);
    }
}

// Starts one full width to the left, just out of sight. A completed tag goes from -250 to -96,
// which leaves 96 of its 250 units beyond the edge; Ease::OutBack overshoots before it settles,
// and that spare part keeps the strip's left end hidden meanwhile.
IPromise<> MissionNotification::AnimateIn(float delay) {
    SetAlpha(1);
    SetAnchoredPosX(-look.Width);
    return SlideTo(0.3f, look.RestOffsetX, {.Delay = delay, .Easing = Ease::OutBack, .Kind = "AnimateIn"});
}

IPromise<> MissionNotification::AnimateUp(float posY) {
    // Tags rest at a negative x, so one that is leaving and past 70 is well on its way out and
    // keeps its height. At x = 40 it still moves up with the others.
    const bool isClearOfTheStack = animatingOutRight && AnchoredPosX() > 70;
    if (isClearOfTheStack) {
        return Promise<>::Resolved();
    }
    return Tween(0.3f, [this](float y) { SetAnchoredPosY(y); }, AnchoredPosY(), posY, {.Kind = "AnimateUp"});
}

IPromise<> MissionNotification::AnimateOut_OffScreenLeft() {
    co_await SlideTo(0.6f, -look.Width, {.Delay = 0.2f, .Easing = Ease::InBack, .Kind = TweenKind::Move});
    Park();
}

IPromise<> MissionNotification::AnimateOut_OffScreenRight(float delay) {
    animatingOutRight = true;
    // The target is for the strip's left end, so the strip's own width need not be added.
    co_await SlideTo(0.6f, DeviceScreen::Instance()->ScreenSizeScaled.x,
                     {.Delay = delay,
                      .Easing = Ease::InBack,
                      .OnStart = [this] { PlayAudioClip(sfxComplete_Out->AudioClip(), {.Delay = 0.25f}); },
                      .Kind = TweenKind::Move});
    Park();
}

IPromise<> MissionNotification::FadeOut() {
    co_await FadeTo(0.2f, 0, {.Easing = Ease::InQuad});
    Park();
}

/// Moves only x, since the tag may be moving up a slot at the same time.
IPromise<> MissionNotification::SlideTo(float time, float x, TweenOptions options) {
    return Tween(time, [this](float value) { SetAnchoredPosX(value); }, AnchoredPosX(), x, std::move(options));
}

// Undoes what each exit leaves behind: the zero alpha of a fade, the far right x of a flight and
// its flag.
void MissionNotification::Park() {
    animatingOutRight = false;
    SetAlpha(1);
    SetAnchoredPosX(-look.Width);
    Disable();
}

MissionNotification_Completed::MissionNotification_Completed()
    : MissionNotification({.BaseSprites = Atlases::Match::Instance.MissionNotification_Complete(),
                           .ProgressLabelOffsetX = -20,
                           .RestOffsetX = -96,
                           .TitleLabelOffsetX = -59,
                           .Width = 250}) {}

// Resolves only after the tag has flown off, which is what tells its slot that the place is free.
IPromise<> MissionNotification_Completed::OnShow(float delay) {
    sfxComplete_In->Play({.Delay = delay});
    co_await AnimateIn(delay);
    co_await Wait(HoldTime);
    co_await AnimateOut_OffScreenRight(0);
}

MissionNotification_InProgress::MissionNotification_InProgress()
    : MissionNotification({.BaseSprites = Atlases::Match::Instance.MissionNotification_InProgress(),
                           .ProgressLabelOffsetX = -7,
                           .RestOffsetX = -30,
                           .TitleLabelOffsetX = -45,
                           .Width = 170}) {}

IPromise<> MissionNotification_InProgress::OnShow(float delay) {
    sfxProgress_In->Play({.Delay = delay});
    co_await AnimateIn(delay);
    co_await Wait(HoldTime);
    co_await FadeOut();
}

MissionNotification_Streak::MissionNotification_Streak()
    : MissionNotification({.BaseSprites = Atlases::Match::Instance.MissionNotification_Streak(),
                           .ProgressLabelOffsetX = -20,
                           .RestOffsetX = -96,
                           .TitleLabelOffsetX = -59,
                           .Width = 250}) {}

// Resolves on arrival with no hold. The exit is a separate call, made when the streak is completed
// or reset.
IPromise<> MissionNotification_Streak::OnShow(float delay) {
    sfxProgress_In->Play({.Delay = delay});
    return AnimateIn(delay);
}

} // namespace Quandrel::Games::Vtx
