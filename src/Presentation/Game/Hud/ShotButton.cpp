/*
 * Builds a round button from layered images on one material and runs its press, glow, entry and
 * exit. A `Configure` function fills the arguments for `Create`; touches on the bevel then reach
 * `OnPress`, which raises the event only while the button is available. Availability is separate
 * from the animations: coming in does not make the button available, and going out does not end
 * it. `animState` and `isGlowing` keep repeated calls from restarting what already runs.
 */
#include "Presentation/Game/Hud/ShotButton.h"

#include "Presentation/Atlases/Match.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx {

ShotButton::CreateArgs ShotButton::ConfigureForAttack(ControlArgs control) {
    const auto& atlas = Atlases::Match::Instance;
    // The name has to be set before `control` is moved into the result.
    control.Name = "btnAttack";
    return {.Control = std::move(control),
            .BevelSprite = atlas.Button_Bevel_Attack(),
            .GlowSprite = atlas.Button_Glow_Attack(),
            .MiddleSprite = atlas.Button_Attack(),
            .OnCircleSprite = atlas.Button_OnCircle_Attack(),
            .TextSprite = atlas.Button_Attack_Text(CurrentLocale()),
            .TextOffsetY = 42};
}

ShotButton::CreateArgs ShotButton::ConfigureForBackspin(ControlArgs control) {
    const auto& atlas = Atlases::Match::Instance;
    control.Name = "btnBackspin";
    return {.Control = std::move(control),
            .BevelSprite = atlas.Button_Bevel_BackspinBoost(),
            .GlowSprite = atlas.Button_Glow_Backspin(),
            .MiddleSprite = atlas.Button_Backspin(),
            .OnCircleSprite = atlas.Button_OnCircle_Backspin(),
            .TextSprite = atlas.Button_Backspin_Text(CurrentLocale()),
            .TextOffsetY = 34};
}

ShotButton::CreateArgs ShotButton::ConfigureForBoost(ControlArgs control) {
    const auto& atlas = Atlases::Match::Instance;
    control.Name = "btnBoost";
    return {.Control = std::move(control),
            .BevelSprite = atlas.Button_Bevel_BackspinBoost(),
            .GlowSprite = atlas.Button_Glow_Boost(),
            .MiddleSprite = atlas.Button_Boost(),
            .OnCircleSprite = atlas.Button_OnCircle_Boost(),
            .TextSprite = atlas.Button_Boost_Text(CurrentLocale()),
            .TextOffsetY = 34};
}

Ref<ShotButton> ShotButton::Create(const CreateArgs& args) {
    auto button = Control::Create<ShotButton>(args.Control);
    button->Build(args);
    return button;
}

void ShotButton::Build(const CreateArgs& args) {
    SetSizeDelta(args.BevelSprite.Size());
    // One material for the glow, ring, bevel, middle and text lets a single fade or shader swap
    // reach them together.
    commonMat = QdMaterial::Create(this, ShaderStore::AlphaSelfIllum_MultFAlpha(), TextureLibrary().Match());

    imgGlow = Image::Create(
        {.Control = {.Parent = this, .Enabled = false, .Name = "imgGlow"}, .Material = commonMat, .Sprite = args.GlowSprite});
    imgOnCircle = Image::Create({.Control = {.Parent = this, .Enabled = false, .Name = "imgOnCircle"},
                                 .Material = commonMat,
                                 .Sprite = args.OnCircleSprite});
    // The bevel is the part that takes touches. It is never scaled here, so the touch area holds
    // still while the middle shrinks and bounces.
    imgBevel = Image::Create({.Control = {.Parent = this, .Name = "imgBevel", .TapAudioEnabled = false},
                              .Interactable = true,
                              .Material = commonMat,
                              .Sprite = args.BevelSprite});
    imgMiddle =
        Image::Create({.Control = {.Parent = this, .Name = "imgMiddle"}, .Material = commonMat, .Sprite = args.MiddleSprite});
    // As a child of the middle, the text scales with it and needs no reference of its own.
    Image::Create({.Control = {.Parent = imgMiddle,
                               .Layout = MiddleCenter().Pivot_TopCenter().Offset(0, args.TextOffsetY),
                               .Name = "imgText"},
                   .Material = commonMat,
                   .Sprite = args.TextSprite});

    // The release restores the look without asking for availability, so a button that becomes
    // unavailable while held does not stay pressed.
    TouchAndRelease(imgBevel, {this, &ShotButton::OnPress}, [this] { ShowPressed(false); }, this);
}

Engine::Bounds ShotButton::Bounds() const {
    return imgBevel->Bounds();
}

void ShotButton::OnPress(TapEventData data) {
    if (available) {
        // The look changes before the event is raised. A listener may answer with `AnimateOut`,
        // which disables the ring; in the other order the ring would come back on.
        ShowPressed(true);
        pressed.Invoke(data);
    }
}

void ShotButton::ShowPressed(bool isPressed) {
    imgOnCircle->SetEnabled(isPressed);
    imgMiddle->SetScaleF(isPressed ? 0.9f : 1);
}

void ShotButton::OnStopRunning() {
    VtxControl::OnStopRunning();

    // Without this reset, the next `AnimateIn` would take the button for one that is already in
    // and return at once.
    animState = AnimationState::None;
    isGlowing = false;

    // A button that is created disabled stops before it has been built.
    if (imgMiddle) {
        ShowPressed(false);
    }
}

// Cuts off the opposite animation, so that two sets of tweens do not pull at the same scale and
// alpha.
void ShotButton::BeginAnimation(AnimationState state) {
    animState = state;
    imgBevel->DestroyAllTweens();
    imgMiddle->DestroyAllTweens();
    imgOnCircle->Disable();
}

// A repeated call finishes at once and does not wait for the entry that is under way.
IPromise<> ShotButton::AnimateIn(float delay) {
    if (animState == AnimationState::In) {
        co_return;
    }

    BeginAnimation(AnimationState::In);
    Enable();
    MonochromeRevert();

    // `GlowOn` returns early while this flag is set, so it is cleared to let the glow start
    // afresh.
    isGlowing = false;
    if (inBoostMode) {
        GlowOn(false);
    } else {
        imgGlow->Disable();
    }

    // All the images share the bevel's material, and so its alpha.
    imgBevel->SetAlpha(0);
    imgBevel->FadeTo(0.2f, 1, {.Delay = delay});

    // The middle overshoots to 1.07, dips to 0.93 and settles at 1, which takes 0.2 + 0.07 + 0.07
    // = 0.34 seconds after the delay.
    imgMiddle->SetScaleF(0.6f);
    co_await imgMiddle->ScaleTo(0.2f, 1.07f, {.Delay = delay});
    co_await imgMiddle->ScaleTo(0.07f, 0.93f);
    co_await imgMiddle->ScaleTo(0.07f, 1);
}

void ShotButton::AnimateOut(float delay) {
    if (animState == AnimationState::Out) {
        return;
    }

    keepUntilAnimateOut = false;
    BeginAnimation(AnimationState::Out);
    // The extra 0.14 seconds are the two 0.07 second bounces in `Shrink`, so the fade runs
    // together with the final shrink to nothing. With a delay of 0.5 both last from 0.64 to 0.84.
    imgBevel->FadeTo(0.2f, 0, {.Delay = delay + 0.14f});
    Shrink(delay);
}

IPromise<> ShotButton::Shrink(float delay) {
    co_await imgMiddle->ScaleTo(0.07f, 0.93f, {.Delay = delay});
    co_await imgMiddle->ScaleTo(0.07f, 1.07f);
    co_await imgMiddle->ScaleTo(0.2f, 0);
    Disable();
}

void ShotButton::Available() {
    available = true;
    // `Unavailable` only clears the flag and leaves touch input on; `OnPress` then drops the
    // touches.
    imgBevel->EnableTouchInput();
    if (keepUntilAnimateOut) {
        GlowOn(true);
    }
}

void ShotButton::GlowOn(bool keep) {
    // `keep` counts only when the glow starts. A call during a glow leaves the earlier choice in
    // force.
    if (isGlowing) {
        return;
    }

    keepUntilAnimateOut = keep;
    isGlowing = true;

    imgGlow->DestroyAllTweens();
    imgGlow->Enable();
    imgGlow->SetScaleF(0.6f);
    // Pops from 0.6 to full size, then swings between 1 and 1.02 until the tweens are destroyed.
    imgGlow->ScaleTo(0.1f, 1, {.Easing = Ease::OutQuad}).Then([this] {
        imgGlow->ScaleTo(0.3f, 1.02f, {.Easing = Ease::InOutQuad, .Looper = BackAndForth()});
    });
}

// Works only while the button is in. `keepUntilAnimateOut` survives, so a kept glow returns with
// the next `Available`.
void ShotButton::GlowOff(float delay) {
    if (!isGlowing || animState != AnimationState::In) {
        return;
    }

    isGlowing = false;
    imgGlow->DestroyAllTweens();
    imgGlow->ScaleTo(0.3f, 0, {.Delay = delay, .Easing = Ease::InQuad, .DisableOnComplete = true});
}

void ShotButton::Monochrome() {
    commonMat->SetShader(ShaderStore::AlphaSelfIllum_Monochrome_MultFAlpha())->SetFloat(ShaderProps::Darken, 2.2f);
}

void ShotButton::MonochromeRevert() {
    commonMat->SetShader(ShaderStore::AlphaSelfIllum_MultFAlpha());
}

} // namespace Quandrel::Games::Vtx
