/*
 * Plays the celebration of a won avatar as one chain of awaited steps. Animate resets the controls
 * that Build made, creates two images of the avatar, reveals one on a burst and glow, slides in
 * the profile tray, sends the other image to it, and fades the show out before the reward is
 * marked as collected. Steps started without co_await run alongside the next ones, so the timings
 * of the methods have to agree with each other. The burst, glow and tray are reused from run to
 * run, while the two avatar images last for one.
 */
#include "Presentation/Screens/SeasonPass/AvatarRewarder.h"

#include "Presentation/Atlases/SeasonPass.h"
#include "Presentation/Controls/Panels/ModalLayer.h"
#include "Presentation/Controls/Trays/ProfileTray.h"
#include "Presentation/Gui.h"

#include <cmath>
#include <numbers>

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

Ref<AvatarRewarder> AvatarRewarder::Create(const CreateArgs& args, const ProfileTrayModel& profileModel) {
    auto rewarder = Control::Create<AvatarRewarder>(args.Control);
    // Only the texture is taken from the caller's material. Fading works through the material, as
    // the tray's sharing of the burst's shows, and would otherwise reach whatever else is drawn
    // with the caller's.
    rewarder->Build(args.Material->MainTexture(), profileModel);
    return rewarder;
}

void AvatarRewarder::Build(const Ref<QdTexture>& texture, const ProfileTrayModel& profileModel) {
    const auto& atlas = Atlases::SeasonPass::Instance;

    sfxReveal = AddAudioEmitter(AudioClipLibrary().MatchResults_TrophyIn());
    sfxTrayIn = AddAudioEmitter(AudioClipLibrary().MatchResults_Swoop());
    sfxLanding = AddAudioEmitter(AudioClipLibrary().Common_Twinkle());
    sfxFlight = AddAudioEmitter(AudioClipLibrary().Common_SpeechWhoosh());
    sfxOut = AddAudioEmitter(AudioClipLibrary().Common_ScreenWipe_Out());

    const Layout centre = TopCenter().Pivot_MiddleCenter().Offset(0, -398);
    modalLayer = SimpleModalLayer::Create({.Parent = this, .Enabled = false, .Layout = Fill()});
    glow = Image::Create(
        {.Control = {.Parent = this, .Layout = centre, .Name = "glow"}, .Sprite = atlas.Row_Glow(), .Texture = texture});
    burst = Image::Create(
        {.Control = {.Parent = this, .Layout = centre, .Name = "burst"}, .Sprite = atlas.Burst_Avatar(), .Texture = texture});

    // It shares the burst's material, so that the two fade together.
    profileTray = ProfileTray::Create(
        {.Control = {.Parent = this, .Layout = TopLeft().Pivot_MiddleLeft().Offset(0, -168), .Name = "profileTray"},
         .Material = burst->Material(),
         .Sprites = &atlas},
        profileModel);
}

IPromise<> AvatarRewarder::Animate(AvatarId avatarId, Ref<ISeasonPassAvatarRewardSource> rewardSource) {
    Enable();
    Reset();
    const auto avatar = CreateAvatar("avatar", avatarId, 0.5f, 0.44f);
    const auto particle = CreateAvatar("particle", avatarId, 0.3f, 0.525f);

    co_await modalLayer->AnimateIn(0.2f, 0.7f);
    co_await Reveal(avatar);

    sfxTrayIn->Play();
    profileTray->Enable();
    co_await profileTray->MoveTo(0.25f, {.x = 0}, {.Easing = Ease::OutQuad});
    co_await Wait(0.15f);

    // Swell and MergeIntoTray are not awaited, so both run during the flight, and only the flight
    // itself holds up the chain.
    Swell(avatar);
    MergeIntoTray(particle);
    co_await FlyToTray(particle);
    co_await Wait(0.5f);
    co_await FadeAway(avatar);

    rewardSource->ShowCollected();
    avatar->Dispose();
    particle->Dispose();
    Disable();
}

void AvatarRewarder::Reset() {
    // Old tweens go before the starting values are set, or one left from an earlier run could
    // overwrite them.
    for (const Ref<Control>& control : std::initializer_list<Ref<Control>>{burst, glow, profileTray}) {
        control->Disable();
        control->DestroyAllTweens();
    }

    burst->SetAlpha(0.5f);
    burst->SetScaleF(1.75f);
    glow->SetAlpha(0.2f);
    glow->SetScaleF(2);
    MoveOffScreenLeft(profileTray);
}

Ref<Image> AvatarRewarder::CreateAvatar(std::string name, AvatarId avatarId, float alpha, float scale) {
    auto image = Image::Create({.Control = {.Parent = burst, .Enabled = false, .Layout = MiddleCenter(), .Name = std::move(name)},
                                .Alpha = alpha,
                                .Texture = TextureLibrary().Avatar(avatarId)});
    // The burst serves only to place the image at its centre. As a child of the rewarder, the
    // image is then spared the burst's later scaling, and FlyToTray can move it in the rewarder's
    // space.
    AddChild(image->Owner(), true);
    image->SetScaleF(scale);
    return image;
}

IPromise<> AvatarRewarder::Reveal(Ref<Image> avatar) {
    sfxReveal->Play();
    avatar->Enable();
    burst->Enable();
    SpinUpGlow();
    co_await Wait(0.15f);

    const auto fade = [this, avatar = avatar.Get()](float alpha) {
        avatar->SetAlpha(alpha);
        burst->SetAlpha(alpha);
    };
    Tween(0.12f, fade, 0.5f, 1);
    ScaleTo_WithBounce(avatar, {.Time = 0.4f, .Scale1 = 1.4f, .Scale2 = 1.27f});
    // Only the burst's bounce is awaited. The avatar's has twice the time and runs on while the
    // tray slides in, which with the pause after it takes 0.4 seconds before Swell scales the
    // avatar again.
    co_await ScaleTo_WithBounce(burst, {.Time = 0.2f, .Scale1 = 2.65f, .Scale2 = 2.5f});
}

IPromise<> AvatarRewarder::SpinUpGlow() {
    glow->Enable();
    glow->FadeTo(0.2f, 1);
    co_await ScaleTo_WithBounce(glow, {.Time = 0.3f, .Scale1 = 3, .Scale2 = 2.75f});
    glow->RotateContinuously(-30);
}

IPromise<> AvatarRewarder::Swell(Ref<Image> avatar) {
    co_await avatar->ScaleTo(0.15f, 1.45f, {.Easing = Ease::OutQuad});
    // Ends at 1.27, the scale at which Reveal left the avatar.
    co_await avatar->ScaleTo(0.15f, 1.27f, {.Easing = Ease::OutBack});
}

IPromise<> AvatarRewarder::FlyToTray(Ref<Image> particle) {
    // The sine is 0 at both ends and 1 halfway, which bends the path to the right and enlarges the
    // image in mid-flight. From a start scale of 0.525, the middle gives 0.4125 + 0.3 = 0.7125
    // with x moved by 50, and the end gives 0.3 exactly on the target.
    const auto place = [particle = particle.Get(), startScale = particle->Scale().x](const TweenStep<Engine::Vector2>& step) {
        const float bow = std::sin(std::numbers::pi_v<float> * step.ValueNorm);
        particle->SetScaleF(std::lerp(startScale, 0.3f, step.ValueNorm) + 0.3f * bow);
        particle->SetAnchoredPos({step.Value.x + 50 * bow, step.Value.y});
    };

    sfxFlight->Play();
    // The target is read as the flight starts, so the tray must already have finished sliding in;
    // earlier, this would give a place off the screen.
    return particle->TweenV2(TweenKind::Move, 0.6f, place, particle->AnchoredPos(),
                             profileTray->GetAvatarPosInSpaceOf(Transform()));
}

// Timed against the 0.6 seconds of FlyToTray: fading in and waiting take 0.15 + 0.35 = 0.5, so the
// sound and the pulse come just before the landing, and the last 0.1 fades the particle out as it
// arrives.
IPromise<> AvatarRewarder::MergeIntoTray(Ref<Image> particle) {
    particle->Enable();
    co_await particle->FadeTo(0.15f, 1);
    co_await Wait(0.35f);

    sfxLanding->Play();
    profileTray->PulseAvatar(0);
    particle->FadeTo(0.1f, 0);
}

IPromise<> AvatarRewarder::FadeAway(Ref<Image> avatar) {
    const auto fade = [this, avatar = avatar.Get()](float alpha) {
        avatar->SetAlpha(alpha);
        burst->SetAlpha(alpha);
        glow->SetAlpha(alpha);
    };

    sfxOut->Play({.Volume = 0.3f});
    Tween(0.25f, fade, 1, 0);
    MoveOffScreenLeft(profileTray, 0.25f, {.Easing = Ease::InQuad});
    // The fade and the tray's exit are given the same 0.25 seconds, so this one promise stands for
    // all three.
    return modalLayer->AnimateOut(0.25f);
}

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
