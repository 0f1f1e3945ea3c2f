/*
 * Builds and plays the closed pack, from its swing-in to the last tear. Create lays out all the
 * parts ahead, so that playing only has to show, move and fade them. AnimateIn runs the entrance
 * and lets touches in as its last step; the first touch then starts TearOpen, which puts three
 * torn versions in the pack's place one after another and raises the completion event. Several
 * animations are started without being awaited, so they overlap with the steps after them.
 */
#include "Presentation/Screens/PowerPackOpening/PowerPackOpeningSequence.h"

#include "Presentation/Atlases/PowerPackOpening.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Effects/SparkleScatter.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/PowerPackOpening/CardDecorations.h"
#include "Presentation/Texts/T.h"
#include "Presentation/Texts/VtxStrings.h"

#include <utility>

namespace Quandrel::Games::Vtx::Screens::PowerPackOpening {

namespace {

const auto& atlas = Atlases::PowerPackOpening::Instance;

// Tints the band behind the title to suit the pack. A type without a case of its own takes the
// default colour.
Engine::Color HalftoneColor(PowerPackType type) {
    switch (type) {
    case PowerPackType::PP04: return VtxColors::TextDiamond;
    case PowerPackType::PP03: return VtxColors::TextGold;
    case PowerPackType::PP02: return QdColor::FromHex("B7B9BC");
    default: return QdColor::FromHex("FF825B");
    }
}

} // namespace

// Fills the parent, so the touch may land anywhere on the stage. The tap sound is off because
// TearOpen plays the swipes instead.
Ref<PowerPackOpeningSequence> PowerPackOpeningSequence::Create(const CreateArgs& args, PowerPackType type) {
    auto sequence =
        Control::Create<PowerPackOpeningSequence>({.Parent = args.Parent, .Layout = Fill(), .TapAudioEnabled = false});
    sequence->Build(args, type);
    return sequence;
}

void PowerPackOpeningSequence::Build(const CreateArgs& args, PowerPackType type) {
    // Set before anything else is built: CreateAura and CreateTitle read the member, not the
    // arguments.
    mainTexture = args.MainTexture;
    sfxCardIn = AddAudioEmitter(AudioClipLibrary().MatchResults_TrophyIn());
    sfxSwipes = AddAudioEmitter(AudioClipLibrary().PowerPackOpening_Swipes());
    // Shared by the closed pack and its torn pieces, which are all cut from the pack's own
    // texture.
    const auto powerPackMat = CreateFadableMaterial(this, args.PowerPackTexture);

    CreateAura();
    CreateTitle(args, type);

    powerPackImage = Image::Create({.Control = {.Parent = this,
                                                .Enabled = false,
                                                .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -330),
                                                .Name = "PowerPackImage",
                                                .RotationZ = 8},
                                    .Material = powerPackMat,
                                    .Sprite = args.Sprites->PowerPack()});

    button = Button::Create({.Control = {.Parent = this,
                                         .Enabled = false,
                                         .Layout = BottomCenter().Pivot_TopCenter().Offset(0, 175),
                                         .Name = "tapButton"},
                             .Material = CreateFadableMaterial(this, mainTexture),
                             .Sprites = atlas.PowerPack_Button_Gold(),
                             .Text = Button::CreateText_DisplayXXS(Texts().Get("general.actions.tapToOpen")),
                             .Width = 125});
    // No handler is attached to the button: it only shows what to do, and the touch is taken by
    // OnTouchStarted of the whole stage.
    button->FreezeAsGraphic();

    tears = TearStage::CreateAll({.Parent = this,
                                  .CommonMat = CreateFadableMaterial(this, mainTexture),
                                  .PowerPackMat = powerPackMat,
                                  .Sprites = args.Sprites});
}

void PowerPackOpeningSequence::CreateAura() {
    const auto material = CreateFadableMaterial(this, mainTexture);
    // Enabled from the start but scaled to nothing, so it stays unseen until SwingPackIn grows it.
    charge = Image::Create(
        {.Control = {.Parent = this, .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -345), .Name = "charge", .ScaleF = 0},
         .Material = material,
         .Sprite = atlas.PowerPack_Charge()});
    glow = CreateGlow(this, material, "glow", {0, -340}, 2.4f);
}

// Fills in all four parts of the title, since AnimateTitleIn uses each of them without a check.
void PowerPackOpeningSequence::CreateTitle(const CreateArgs& args, PowerPackType type) {
    title.Banner = CreateTitleBanner(this, mainTexture, -73);
    title.Halftone = Image::Create({.Control = {.Parent = this,
                                                .Enabled = false,
                                                .Layout = TopCenter().Pivot_MiddleCenter().Offset(8, -72),
                                                .Name = "halftone"},
                                    .Material = CreateSilhouetteMaterial(this, args.PowerPackTexture, HalftoneColor(type)),
                                    .Sprite = args.Sprites->Title_Halftone()});

    // The offsets depend on the language. The lines usually lie 23 apart (-45 and -68); for jp and
    // ko they lie 34 apart (-43.5 and -77.5).
    title.SecondLine =
        Label::Create({.Control = {.Parent = this,
                                   .Enabled = false,
                                   .Layout = TopCenter().Offset(-1, Select(-68.0f, {.jp = -77.5f, .ko = -77.5f})).Width(339),
                                   .Name = "TypeLabel"},
                       .Text = Texts().Get(T::meta_powerPacks(type)),
                       .QdStyle = VtxLabelStyles::HeadingMegaItalic(),
                       .CharacterSpacing = 0,
                       .Color = VtxColors::PowerPackText(type),
                       .Face = {2},
                       .HorizontalAlignment = HorizontalTextAlignment::Center,
                       .Outline = {VtxColors::StrokeBlack, 3},
                       .VerticalAlignment = VerticalTextAlignment::Baseline});

    title.FirstLine =
        Label::Create({.Control = {.Parent = this,
                                   .Enabled = false,
                                   .Layout = TopCenter().Offset(0, Select(-45.0f, {.jp = -43.5f, .ko = -43.5f})).Width(339),
                                   .Name = "PowerPackLabel"},
                       .Text = VtxStrings::ColorFirstWord(Texts().Get("meta.powerPack"), VtxColors::TextPowerBlue),
                       .QdStyle = VtxLabelStyles::DisplayMItalic(),
                       .CharacterSpacing = -1,
                       .Face = {1.2f},
                       .HorizontalAlignment = HorizontalTextAlignment::Center,
                       .Outline = {VtxColors::StrokeBlack, 3},
                       .VerticalAlignment = VerticalTextAlignment::Baseline});
}

IPromise<> PowerPackOpeningSequence::AnimateIn() {
    // Readies the haptics well ahead of the touch, as the first tear fires them at once.
    HapticGenerator().Prepare();
    button->Enable();
    button->SetAlpha(0);
    sfxCardIn->Play();

    // Not awaited, so the pack swings in while the title unrolls.
    SwingPackIn();
    co_await AnimateTitleIn(title);
    co_await button->FadeTo(0.1f, 1, {.Delay = 0.05f});

    ScatterSparkles({.Parent = button,
                     .Spots = {{.Offset = {-60, 24}, .Delay = 0.2f}, {.Offset = {55, 23.5f}, .Scale = 0.8f, .Delay = 0.2f}},
                     .Sprite = atlas.Sparkle(),
                     .Texture = mainTexture});
    button->AttractAttentionContinuously(0.15f, 1.05f, 1);
    // Comes last: a touch let in earlier could start TearOpen while the button was still fading
    // in, and the two fades would work against each other.
    MakeInteractable(true);
}

// Grows the pack past its size, to 1.15, and settles it at 1 while the charge spreads behind it.
// The pack is created at a tilt of 8 degrees: the first turn takes it to 8.5, and the loop then
// sways it between 8.5 and 7.5, evenly about that tilt.
IPromise<> PowerPackOpeningSequence::SwingPackIn() {
    powerPackImage->Enable();
    powerPackImage->SetAlpha(0.3f);
    powerPackImage->SetScaleF(0.5f);

    powerPackImage->FadeTo(0.3f, 1);
    co_await powerPackImage->ScaleTo(0.3f, 1.15f);
    StartGlowing(glow);
    charge->ScaleTo(0.4f, 1, {.Easing = Ease::OutBack});
    co_await powerPackImage->ScaleTo(0.1f, 1);
    co_await powerPackImage->RotateBy(0.5f, 0.5f);
    powerPackImage->RotateBy(1, -1, {.Looper = BackAndForth()});
}

void PowerPackOpeningSequence::OnTouchStarted(TapEventData) {
    // The exchange yields the old value and sets the flag in one step, so only the first touch
    // passes. A second run would raise the completion event twice and make the view skip a stage.
    if (!std::exchange(ignoreTaps, true)) {
        TearOpen();
    }
}

// Each turn of the loop takes about 0.38 seconds, 0.28 for the slashes and 0.1 of rest, so the
// stage completes a little over a second after the touch.
IPromise<> PowerPackOpeningSequence::TearOpen() {
    button->FadeTo(0.15f, 0, {.DisableOnComplete = true});
    sfxSwipes->Play();

    Ref<Control> shown = powerPackImage;
    for (const Ref<TearStage>& tear : tears) {
        // Hides what was on show and remembers this tear for the next turn: first the closed pack
        // goes, then the first tear, then the second. The third stays on show until the view hides
        // the whole stage.
        std::exchange(shown, tear)->Disable();
        tear->Enable();
        co_await tear->Animate();
        co_await Wait(0.1f);
    }
    // Keep this last: the view answers by disabling this stage and disposes of it some frames
    // later.
    complete.Invoke();
}

} // namespace Quandrel::Games::Vtx::Screens::PowerPackOpening
