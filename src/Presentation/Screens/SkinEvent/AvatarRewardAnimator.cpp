/*
 * Plays the reward as one coroutine over controls that Create has already built, most of them
 * hidden. Two images share a picture and a place: one flies to the tray, and the other is enabled
 * just before, so the middle doesn't fall empty. Dimming, flight, arrival and fade-out are awaited
 * in turn, while the pop-in and the confetti run alongside.
 */
#include "Presentation/Screens/SkinEvent/AvatarRewardAnimator.h"

#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Rewards/AvatarFlight.h"
#include "Presentation/Gui.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/View.h"

namespace Quandrel::Games::Vtx::Screens::SkinEvent {

namespace {

// Also passed to the flight into the tray, so a change here affects more than the pop-in.
constexpr float AvatarStartScale = 0.3f;

} // namespace

Ref<AvatarRewardAnimator> AvatarRewardAnimator::Create(const CreateArgs& args) {
    auto animator = Control::Create<AvatarRewardAnimator>(args.Control);
    animator->Build(args);
    return animator;
}

void AvatarRewardAnimator::Build(const CreateArgs& args) {
    avatarId = args.AvatarId;
    profileTray = args.ProfileTray;
    Retained(AudioClipLibrary().Common_SpeechWhoosh(), this);
    Retained(AudioClipLibrary().Common_Twinkle(), this);

    // The control must already be inside a view: the modal layer and the confetti hang on that
    // view's parent, so they aren't confined to the popup.
    const Ref<IControlContainer> screen = TryGetView()->Parent();
    modalLayer = SimpleModalLayer::Create({.Parent = screen, .Enabled = false});

    const Layout middle = TopCenter().Pivot_MiddleCenter().Offset(0, -340);
    const auto picture = TextureLibrary().Avatar(avatarId);
    glow = Image::Create({.Control = {.Parent = modalLayer, .Enabled = false, .Layout = middle, .Name = "glow", .ScaleF = 2},
                          .Material = args.CommonMat,
                          .Sprite = args.Sprites->Meter_Item_Glow()});
    // Hidden by its alpha, not disabled like the glow and the copy, because PopAvatarIn fades it
    // in.
    avatar = Image::Create({.Control = {.Parent = modalLayer, .Layout = middle, .Name = "avatar", .ScaleF = AvatarStartScale},
                            .Alpha = 0,
                            .Texture = picture});
    avatar2 = Image::Create(
        {.Control = {.Parent = modalLayer, .Enabled = false, .Layout = middle, .Name = "avatar2"}, .Texture = picture});

    logo = Image::Create({.Control = {.Parent = this,
                                      .Enabled = false,
                                      .Layout = TopCenter().Pivot_MiddleCenter().Offset(args.LogoOffset),
                                      .Name = "logo"},
                          .Material = args.CommonMat,
                          .Sprite = args.Sprites->Logo()});

    confetti = Confetti::Create({.Control = {.Parent = screen, .Layout = FullScreen(), .Name = "confetti"},
                                 .Material = args.CommonMat,
                                 .Sprites = args.Sprites});
}

IPromise<> AvatarRewardAnimator::Animate() {
    logo->Surface(modalLayer->Owner());
    logo->Enable();
    const auto badgeRestorer = LiftTrayAvatar(*profileTray, modalLayer, this);

    // Started but not awaited yet, so that the avatar pops in while the screen darkens. The flight
    // waits for the dimming and a further 0.3 s.
    const IPromise<> dimmed = modalLayer->AnimateIn(0.6f, 0.65f);
    PopAvatarIn();
    co_await dimmed;
    co_await Wait(0.3f);

    avatar2->Enable();
    confetti->Animate(1.1f);
    co_await FlyAvatarToTray(avatar, profileTray, AvatarStartScale);
    co_await CelebrateArrival();

    badgeRestorer->RestoreSetting_OriginalSiblingIndex();
    glow->Disable();
    // Not awaited, so the copy fades while the layer animates out.
    avatar2->FadeTo(0.3f, 0);
    co_await modalLayer->AnimateOut(0.5f);
}

void AvatarRewardAnimator::PopAvatarIn() {
    const auto shine = [this] {
        glow->Enable();
        glow->RotateContinuously(-30);
    };

    PlayAudioClip(AudioClipLibrary().Common_SpeechWhoosh());
    // Both tweens wait 0.2 s. The scale peaks at 1.3 after 0.4 s, when the glow comes on, and
    // settles at 0.6 s; the fade ends at 0.5 s.
    avatar->FadeTo(0.3f, 1, {.Delay = 0.2f});
    ScaleTo_WithBounce(avatar, {.Delay = 0.2f, .Time1 = 0.2f, .Time2 = 0.2f, .Scale1 = 1.3f, .OnApex = shine});
}

IPromise<> AvatarRewardAnimator::CelebrateArrival() {
    // The tray changes its picture only now, since Animate has awaited the flight.
    profileTray->UpdateAvatar(avatarId);
    profileTray->PulseAvatar(0.15f);
    PulseCopy(0.15f);

    co_await Wait(0.1f);
    co_await profileTray->PulseAvatar(0);

    PulseCopy(0);
    co_await profileTray->PulseAvatar(0);
    co_await Wait(0.2f);
}

IPromise<> AvatarRewardAnimator::PulseCopy(float delay) {
    co_await avatar2->ScaleTo(0.15f, 1.3f, {.Delay = delay});
    co_await modalLayer->Wait(0.1f);
    co_await avatar2->ScaleTo(0.15f, 1.0f);
}

} // namespace Quandrel::Games::Vtx::Screens::SkinEvent
