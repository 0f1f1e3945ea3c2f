/*
 * Shows the chest a player has won, over a turning glow, and runs the steps of collecting it.
 * Create builds the chest and the texts; ShowCollectButton later slides the button in and then
 * lets it pulse. A tap collects nothing by itself: it raises collectRequested, and a separate call
 * to PrizeCollected swaps the button for the tick. The button reference and buttonArrived together
 * decide whether a pulse may start.
 */
#include "Presentation/Screens/Leaderboards/InfoArea_Weekly_Results_HasPrize.h"

#include "Presentation/Atlases/Leaderboards.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"
#include "Presentation/Texts/VtxTextFormatter.h"

#include <utility>

namespace Quandrel::Games::Vtx::Screens::Leaderboards {

namespace {

const auto& Atlas = Atlases::Leaderboards::Instance;

Layout CenteredAt(float x, float y) {
    return TopCenter().Pivot_MiddleCenter().Offset(x, y);
}

// Every tier but First and Second gets the wooden chest's name, None included, so pass a tier that
// was really won.
const char* ChestNameId(StarLeaguePrizeTier tier) {
    switch (tier) {
    case StarLeaguePrizeTier::First: return "screens.leaderboards.chests.gold";
    case StarLeaguePrizeTier::Second: return "screens.leaderboards.chests.silver";
    default: return "screens.leaderboards.chests.wood";
    }
}

} // namespace

Ref<InfoArea_Weekly_Results_HasPrize> InfoArea_Weekly_Results_HasPrize::Create(const CreateArgs& args,
                                                                               StarLeaguePrizeTier prizeTier) {
    auto area = Control::Create<InfoArea_Weekly_Results_HasPrize>(args.Control);
    area->audioClip = Retained(AudioClipLibrary().MatchResults_Swoop(), area);
    area->BuildChest(args.Material, prizeTier);
    area->BuildTexts(prizeTier);
    // The two builders above do not read this member; the button and the tick, made later, do.
    area->commonMat = args.Material;
    return area;
}

void InfoArea_Weekly_Results_HasPrize::BuildChest(const Ref<QdMaterial>& material, StarLeaguePrizeTier prizeTier) {
    const auto glow = Image::Create({.Control = {.Parent = this, .Layout = CenteredAt(103, -9), .Name = "glow", .ScaleF = 1.3f},
                                     .Material = material,
                                     .Sprite = Atlas.Glow_Leaderboard()});
    // The glow is a sibling of the chest and not its parent, so the chest keeps its tilt of 10
    // while the glow turns.
    glow->RotateContinuously(-20);
    Image::Create(
        {.Control = {.Parent = this, .Layout = CenteredAt(103, -7), .Name = "prizeChest", .RotationZ = 10, .ScaleF = 1.3f},
         .Material = material,
         .Sprite = Atlas.GetPrizeChest(prizeTier)});
}

void InfoArea_Weekly_Results_HasPrize::BuildTexts(StarLeaguePrizeTier prizeTier) {
    Label::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(-162, -45), .Name = "title"},
                   .Text = Texts().Get("screens.leaderboards.info.weekly.title_hasPrize"),
                   .QdStyle = VtxLabelStyles::HeadingXXXLItalic(),
                   .CharacterSpacing = -2,
                   .Color = VtxColors::TextYellow,
                   .HorizontalAlignment = HorizontalTextAlignment::Left,
                   .MaxWidth = 190,
                   .Outline = {VtxColors::StrokeBlack, 1},
                   .VerticalAlignment = VerticalTextAlignment::Baseline});

    // The chest's name is put in before the highlighting, which therefore works on the whole
    // sentence and uses the colour of the tier.
    const Text body = Texts().Format("screens.leaderboards.info.weekly.body_hasPrize", Texts().Get(ChestNameId(prizeTier)));
    Label::Create(
        {.Control = {.Parent = this, .Layout = TopLeft().Offset(-162, -62).Size(190, 50), .Name = "body"},
         .Text = VtxTextFormatter::CustomHighlight(body, HighlightOptions{.Color = VtxColors::PrizeTierColor(prizeTier)}),
         .QdStyle = VtxLabelStyles::HeadingLItalic(),
         .CharacterSpacing = -2,
         .Color = VtxColors::TextWhite,
         .HorizontalAlignment = HorizontalTextAlignment::Left,
         .LineSpacing = 18,
         .Outline = {VtxColors::StrokeBlack, 1},
         .VerticalAlignment = VerticalTextAlignment::Top,
         .WordWrapping = true});
}

void InfoArea_Weekly_Results_HasPrize::BuildButton() {
    button = Button::Create({.Control = {.Parent = this,
                                         .Layout = TopLeft().Pivot_TopCenter().Offset(108, -59).Size(126, 43),
                                         .Name = "collectButton"},
                             .Material = commonMat,
                             .Sprites = Atlas.Button_Blue(),
                             .Text = Button::CreateText_DisplayXXS(Texts().Get("general.actions.collect"))});
    // The button stays after a tap, so each further tap raises the event again until
    // PrizeCollected removes it.
    button->Tapped().Add(this, [this] { collectRequested.Invoke(); });
}

// Expects no button yet, as BuildButton overwrites the member. The promise completes when the
// button has arrived.
IPromise<> InfoArea_Weekly_Results_HasPrize::ShowCollectButton() {
    PlayAudioClip(audioClip);
    BuildButton();
    // Read before the button is moved away: this is the place its layout gave it, and the slide
    // must end there.
    const Engine::Vector2 place = button->AnchoredPos();
    MoveOffScreenRight(button);
    co_await button->MoveTo(0.4f, place, {.Easing = Ease::OutBack});

    // Set only after the slide, so that OnStartRunning cannot start the pulse on a button still on
    // its way.
    buttonArrived = true;
    PulseButton();
}

// Turning to the other tab ends the pulse.
void InfoArea_Weekly_Results_HasPrize::OnStartRunning() {
    VtxControl::OnStartRunning();
    PulseButton();
}

// Called at the end of the slide and whenever the control starts running again. Without a button,
// or before it has arrived, it does nothing, so both callers can skip the check.
void InfoArea_Weekly_Results_HasPrize::PulseButton() {
    if (button && buttonArrived) {
        button->AttractAttentionContinuously(0.15f, 1.03f, 2);
    }
}

// Works without a button too. A second call reuses the tick and plays its entrance again.
IPromise<> InfoArea_Weekly_Results_HasPrize::PrizeCollected() {
    if (button) {
        std::exchange(button, nullptr)->Dispose();
    }

    // A delayed tween only pauses while the other tab is shown, where a wait would end.
    constexpr float startScale = 0.3f;
    if (!imgTick) {
        imgTick = Image::Create({.Control = {.Parent = this, .Layout = CenteredAt(111, -72), .Name = "tick"},
                                 .Material = commonMat,
                                 .Sprite = Atlas.Tick()});
    }
    // Scale 0 hides the tick during the delay of 0.3 s. It then starts at 0.3 and reaches full
    // size 0.3 s later, about 0.6 s after the call, going slightly past it on the way because of
    // OutBack.
    imgTick->SetScaleF(0);
    return Tween(0.3f, [this](float scale) { imgTick->SetScaleF(scale); }, startScale, 1,
                 {.Delay = 0.3f, .Easing = Ease::OutBack});
}

} // namespace Quandrel::Games::Vtx::Screens::Leaderboards
