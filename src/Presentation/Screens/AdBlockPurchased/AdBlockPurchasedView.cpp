/*
 * Builds the thank-you screen for an ad block and plays its entrance. `Build` creates the badge
 * and its icon disabled, and `Celebrate` then runs the title, badge, coach and footer in turn,
 * awaiting the badge and the coach but letting the title run on. The model's kind picks the
 * coach's text, the icon, the icon's place and whether it keeps drawing attention. Touch comes on
 * only once the footer has started.
 */
#include "Presentation/Screens/AdBlockPurchased/AdBlockPurchasedView.h"

#include "Presentation/Atlases/AdBlockPurchased.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/AdBlockPurchased/AdBlockPurchasedPresenter.h"

namespace Quandrel::Games::Vtx::Screens::AdBlockPurchased {

namespace {

const auto& atlas = Atlases::AdBlockPurchased::Instance;

} // namespace

void AdBlockPurchasedView::Build() {
    const char* coachSays =
        model->IsInfinity() ? "screens.adBlockPurchased.coachSays.infinity" : "screens.adBlockPurchased.coachSays.weekly";
    startDelay = 0.2f;
    aclPop = Retained(AudioClipLibrary().CharacterUnlocked_CharacterReveal(), this);

    BuildBackground(TextureLibrary().AdBlockPurchased(), atlas.Glow(), -310);
    BuildTitle({.Text = Texts().Get("screens.adBlockPurchased.title"),
                .Line1X = 11,
                .Line2Offset = {6.5f, Select(-23.0f, {.fr = -27, .jp = -31.5f, .ko = -33.5f})},
                .Line2Color = VtxColors::TextOrange,
                .Halftone = atlas.Title_Halftone()});
    BuildBadge();
    BuildCoach({.Figure = atlas.Coach_Lower(),
                .Sprites = &atlas,
                .Text = Texts().Get(coachSays),
                .BubbleWidth = 170,
                .BubbleMaxHeight = 120});
    BuildFooter(atlas, {presenter, &AdBlockPurchasedPresenter::NextRequested});
}

void AdBlockPurchasedView::BuildBadge() {
    adBlock = Image::Create({.Control = {.Parent = this,
                                         .Enabled = false,
                                         .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -329),
                                         .Name = "adBlock"},
                             .Material = CreateMaterial(screenMat->MainTexture(), ShaderStore::AlphaSelfIllum_MultF4()),
                             .Sprite = atlas.AdBlock()});

    const Engine::Vector2 centre = model->IsInfinity() ? Engine::Vector2(71.5f, -254.5f) : Engine::Vector2(76.5f, -252);
    // Starts transparent, small and tilted by 30 degrees; `AnimateIcon` fades it in and turns it
    // by -30, so it ends upright. A change to one angle needs the same change to the other.
    icon = Image::Create({.Control = {.Parent = this,
                                      .Enabled = false,
                                      .Layout = TopCenter().Pivot_MiddleCenter().Offset(centre),
                                      .Name = "icon",
                                      .RotationZ = 30,
                                      .ScaleF = 0.8f},
                          .Alpha = 0,
                          .Sprite = model->IsInfinity() ? atlas.Icon_Infinity() : atlas.Icon_Weekly(),
                          .Texture = screenMat->MainTexture()});
}

IPromise<> AdBlockPurchasedView::Celebrate() {
    AnimateTitle(0.2f);

    co_await Wait(0.3f);
    co_await AnimateBadge();

    co_await Wait(0.5f);
    co_await AnimateCoach();

    co_await Wait(1);
    AnimateFooter();
    SetInteractive(true);
}

IPromise<> AdBlockPurchasedView::AnimateBadge() {
    // Brightness climbs from 0.3 to 0.8, which is where the first swell below picks it up.
    co_await ThrowCardIn(adBlock, [this](float progress) { SetBadgeBrightness(0.3f + 0.5f * progress); });
    Wobble(adBlock);
    co_await adBlock->ScaleTo(0.2f, 1);

    PlayAudioClip(aclPop);
    co_await Wait(0.2f);
    // Not awaited, so the icon's own pauses don't hold up the badge or the coach.
    AnimateIcon();

    co_await Wait(0.03f);
    LightGlow(-25);
    co_await adBlock->Tween(0.125f, [this](float value) { SwellBadge(value, 0.8f + 0.3f * value); });
    // Runs backwards from 1 to 0. Both swells meet at a brightness of 1.1 (0.8 + 0.3 and 1 + 0.1),
    // so there is no jump, and the badge settles at 1.
    co_await adBlock->Tween(0.125f, [this](float value) { SwellBadge(value, 1 + 0.1f * value); }, 1, 0);
}

IPromise<> AdBlockPurchasedView::AnimateIcon() {
    icon->Enable();
    icon->FadeTo(0.2f, 1);
    ScaleTo_WithBounce(icon, {.Time = 0.3f});
    co_await icon->RotateBy(0.15f, -30);

    if (model->IsInfinity()) {
        co_await Wait(0.7f);
        icon->AttractAttentionContinuously(0.15f, 1.05f, 2);
    }
}

// An amount of 0 is the badge at rest; 1 turns it by 5 degrees and enlarges it to 1.3.
void AdBlockPurchasedView::SwellBadge(float amount, float brightness) {
    adBlock->SetLocalRotEulerZ(5 * amount);
    adBlock->SetScaleF(1 + 0.3f * amount);
    SetBadgeBrightness(brightness);
}

void AdBlockPurchasedView::SetBadgeBrightness(float brightness) {
    adBlock->SetColor({brightness, brightness, brightness, brightness});
}

} // namespace Quandrel::Games::Vtx::Screens::AdBlockPurchased
