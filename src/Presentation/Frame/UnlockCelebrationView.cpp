/*
 * Builds a celebration's controls from one `Celebration`, then plays them in as a single chain of
 * awaited steps. `BuildCelebration` has to run first, as `Celebrate` and its helpers use the
 * `prize`, `confetti` and `aclPop` that it sets. `AnimatePrizeIn` and `Burst` both drive the
 * prize's brightness through `LightPrize`, each starting from the value at which the one before it
 * ended.
 */
#include "Presentation/Frame/UnlockCelebrationView.h"

#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Effects/Confetti.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx {

void UnlockCelebrationView::BuildCelebration(const Celebration& celebration) {
    const CelebrationSprites& sprites = celebration.Sprites;
    startDelay = celebration.Delay;
    aclPop = Retained(AudioClipLibrary().CharacterUnlocked_CharacterReveal(), this);

    BuildBackground(celebration.Texture, sprites.Glow, -310, celebration.Hoops);
    // Disabled from the start, so that it stays unseen until the entrance.
    prize = Image::Create({.Control = {.Parent = this,
                                       .Enabled = false,
                                       .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -329),
                                       .Name = celebration.PrizeName},
                           .Shader = ShaderStore::AlphaSelfIllum_MultF4(),
                           .Sprite = celebration.PrizeSprite,
                           .Texture = celebration.PrizeTexture});
    confetti = Confetti::Create({.Control = {.Parent = this, .Layout = FullScreen(), .Name = "confetti"},
                                 .Material = screenMat,
                                 .Sprites = sprites.Confetti});

    BuildPadlockTitle({.Text = celebration.Title,
                       .Halftone = sprites.Title_Halftone,
                       .Banner = sprites.Title_Banner,
                       .Locked = sprites.Padlock_Locked,
                       .Open = sprites.Padlock_Open,
                       .Chains = sprites.Chains_Broken});
    BuildCoach({.Figure = sprites.Coach_Lower,
                .Sprites = sprites.SpeechBubble,
                .Text = celebration.CoachText,
                .BubbleWidth = 180,
                .BubbleMaxHeight = 155});
    BuildFooter(*sprites.Footer, celebration.NextRequested);
}

IPromise<> UnlockCelebrationView::Celebrate() {
    DisableTouchInput();
    // Not awaited, so the title moves on while the wait below runs.
    AnimateTitle(0.2f);
    co_await Wait(0.3f);
    co_await AnimatePrizeIn();
    co_await Wait(0.03f);
    co_await Burst();
    co_await Wait(0.1f);
    co_await AnimateCoach();
    co_await Wait(1.3f);

    // Not awaited either: touch comes back as the footer starts to move, not once it has settled.
    AnimateFooter();
    EnableTouchInput();
}

IPromise<> UnlockCelebrationView::AnimatePrizeIn() {
    // Brightness goes from 0.1 to 0.5 as progress goes from 0 to 1.
    co_await ThrowCardIn(prize, [this](float progress) { LightPrize(0.1f + 0.4f * progress); });

    Wobble(prize);
    co_await prize->ScaleTo(0.2f, 1);
    PlayAudioClip(aclPop);
}

IPromise<> UnlockCelebrationView::Burst() {
    confetti->Animate();
    LightGlow(-25);
    // At 0 this gives the 0.5 that the throw ended on; at 1 the prize has brightness 1.4, scale
    // 1.4 and a turn of 5.
    co_await prize->Tween(0.125f, [this](float value) { SwellPrize(value, 0.5f + 0.9f * value); });

    BreakPadlock();
    sparkles.Enable();
    // Played from 1 down to 0, it takes over at brightness 1.4 without a jump and ends at
    // brightness 1, scale 1 and no turn.
    co_await prize->Tween(0.125f, [this](float value) { SwellPrize(value, 1 + 0.4f * value); }, 1, 0);
}

void UnlockCelebrationView::SwellPrize(float amount, float brightness) {
    prize->SetLocalRotEulerZ(5 * amount);
    prize->SetScaleF(1 + 0.4f * amount);
    LightPrize(brightness);
}

void UnlockCelebrationView::LightPrize(float brightness) {
    prize->SetColor({brightness, brightness, brightness});
}

} // namespace Quandrel::Games::Vtx
