/*
 * Stages a closed chest: the title slides in, the chest drops onto a podium, a glow lights up
 * behind it and the chest starts to wobble. Animate runs this sequence and then either raises
 * proceeded by itself or waits for a tap, depending on autoOpen. It does not open the chest;
 * OpenChest is a separate step that clears the scenery and passes the callback on to Chest::Open.
 */
#include "Presentation/Screens/StarLeaguePrizeReveal/StarLeagueChestOpen.h"

#include "Presentation/Atlases/StarLeaguePrizeReveal.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Effects/SlideIn.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/StarLeaguePrizeReveal/Chest.h"

#include <array>
#include <utility>

namespace Quandrel::Games::Vtx::Screens::StarLeaguePrizeReveal {

namespace {

const auto& Atlas = Atlases::StarLeaguePrizeReveal::Instance;

} // namespace

Ref<StarLeagueChestOpen> StarLeagueChestOpen::Create(const CreateArgs& args) {
    auto stage = Control::Create<StarLeagueChestOpen>(StageArgs(args.Control));
    stage->Build(args);
    return stage;
}

void StarLeagueChestOpen::Build(const CreateArgs& args) {
    // Kept for Animate, which decides only after the drop whether to go on by itself.
    autoOpen = args.AutoOpen;
    aclLightDrop = Retained(AudioClipLibrary().Common_LightDrop(), this);

    CreateTitle(args.CommonMat->MainTexture(), VtxColors::PrizeTierColor(args.PrizeTier));
    // The scenery must come before the chest, so that glow, podium and chest are drawn in that
    // order from back to front.
    CreateSetting(args.CommonMat->MainTexture());
    chest = Chest::Create({.Control = {.Parent = this,
                                       .Enabled = false,
                                       .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -338),
                                       .Name = "chest"},
                           .CommonMat = args.CommonMat},
                          ChestDesign::For(args.PrizeTier));
    // The button is made even when the chest opens by itself; in that case Animate just never
    // fades it in.
    CreateTapButton(args.CommonMat, Atlas.GoldButton(), "general.actions.tapToOpen");
}

void StarLeagueChestOpen::CreateSetting(const Ref<QdTexture>& texture) {
    // The same place as the chest's layout, so all three share one centre once the chest has
    // landed.
    const Layout centre = TopCenter().Pivot_MiddleCenter().Offset(0, -338);
    glow = Image::Create({.Control = {.Parent = this, .Layout = centre, .Name = "glow", .ScaleF = 2.2f},
                          .Alpha = 0,
                          .Sprite = Atlas.Glow(),
                          .Texture = texture});
    podium = Image::Create({.Control = {.Parent = this, .Layout = centre, .Name = "podium"},
                            .Alpha = 0,
                            .Sprite = Atlas.Chest_Podium(),
                            .Texture = texture});
}

void StarLeagueChestOpen::CreateTitle(const Ref<QdTexture>& texture, Engine::Color tierColor) {
    const auto area = ControlContainer::Create({.Parent = this, .Layout = TopCenter().Offset(0, -40), .Name = "titleArea"});
    const auto [line1, line2] = Texts().Get("screens.starLeaguePrizeReveal.title").SplitToTwoLines();

    // Only the halftone and the second line take the tier's colour. The halftone does so through a
    // silhouette material, while the stars over it use the plain texture.
    titleHalftone = Image::Create({.Control = {.Parent = area,
                                               .Enabled = false,
                                               .Layout = TopLeft().Pivot_TopRight().Offset(-50, -4),
                                               .Name = "titleHalftone"},
                                   .Flop = true,
                                   .Material = CreateSilhouetteMaterial(this, texture, tierColor),
                                   .Sprite = Atlas.Halftone_Chest()});
    title1 = Label::Create({.Control = {.Parent = area, .Enabled = false, .Layout = TopLeft().Offset(-84, 0), .Name = "title1"},
                            .Text = line1,
                            .QdStyle = VtxLabelStyles::DisplayMItalic(),
                            .Alignment = TextAlignment::BaselineLeft,
                            .MaxWidth = 260,
                            .Outline = {VtxColors::StrokeBlack, 2.6f}});
    title2 = Label::Create({.Control = {.Parent = area, .Enabled = false, .Layout = TopLeft().Offset(-88, -23), .Name = "title2"},
                            .Text = line2,
                            .QdStyle = VtxLabelStyles::HeadingMegaItalic(),
                            .Alignment = TextAlignment::BaselineLeft,
                            .Color = tierColor,
                            .MaxWidth = 260,
                            .Outline = {VtxColors::StrokeBlack, 2.3f}});
    titleHalftoneStars = Image::Create({.Control = {.Parent = area,
                                                    .Enabled = false,
                                                    .Layout = TopLeft().Pivot_TopRight().Offset(-84, 18),
                                                    .Name = "titleHalftoneStars"},
                                        .Alpha = 0,
                                        .Sprite = Atlas.Halftone_Chest_Stars(),
                                        .Texture = texture});
}

// The title and the podium run alongside the drop, but the glow waits for the landing. With
// autoOpen, proceeded is raised 0.6 + 0.3 + 0.5 = 1.4 s after the start.
IPromise<> StarLeagueChestOpen::Animate() {
    AnimateTitle();
    podium->FadeTo(0.2f, 1);
    co_await DropChest();
    glow->FadeTo(0.3f, 1);
    glow->RotateContinuously(-15);
    co_await Wait(0.3f);

    chest->Idle();
    if (autoOpen) {
        co_await Wait(0.5f);
        proceeded.Invoke();
    } else {
        // Awaited, so that a touch counts only once the button is fully visible.
        co_await FadeInTapButton(0.3f);
        touchEnabled = true;
    }
}

void StarLeagueChestOpen::AnimateTitle() {
    SlideInFromLeft(titleHalftone, {.Time = 0.15f, .Delay = 0.1f});
    SlideInFromLeft(titleHalftoneStars, {.Time = 0.15f, .Delay = 0.15f});
    // Same delay and time as the slide, so the stars are opaque just as they arrive, 0.3 s after
    // the start.
    titleHalftoneStars->FadeTo(0.15f, 1, {.Delay = 0.15f});
    SlideInFromLeft(title1);
    SlideInFromLeft(title2, {.Delay = 0.1f});
}

IPromise<> StarLeagueChestOpen::DropChest() {
    // The resting height comes from the layout, so it must be read before the chest is lifted, and
    // while no earlier drop is still moving it.
    const float restY = chest->AnchoredPosY();
    chest->Enable();
    // Lifts the centre by half the chest's height plus the safe-area margin, so the chest starts
    // wholly above the stage: with a margin of 40 and a half height of 90, y is 130 and the lower
    // edge is at 40.
    chest->SetAnchoredPosY(SafeAreaMarginTopScaled() + chest->Bounds().Extents.y);
    // The bounce easing first touches the ground after 1/2.75 of its time, about 0.22 s into the
    // 0.6 s, so the sound starts just before that.
    PlayAudioClip(aclLightDrop, {.Delay = 0.2f});
    return chest->MoveTo(0.6f, {.y = restY}, {.Easing = Ease::OutBounce});
}

// The returned promise covers the chest alone. The title leaves in 0.1 s and the glow and podium
// in 0.4 s, all within the 0.9 s of knocking, so the scenery is gone before the chest bursts and
// the callback runs.
IPromise<> StarLeagueChestOpen::OpenChest(Action onExplosionStarted) {
    for (const Ref<Control>& part : std::array<Ref<Control>, 4>{title1, title2, titleHalftone, titleHalftoneStars}) {
        MoveOffScreenLeft(part, 0.1f, {.DisableOnComplete = true});
    }
    glow->FadeTo(0.4f, 0, {.DisableOnComplete = true});
    podium->FadeTo(0.4f, 0, {.DisableOnComplete = true});
    return chest->Open(std::move(onExplosionStarted));
}

} // namespace Quandrel::Games::Vtx::Screens::StarLeaguePrizeReveal
