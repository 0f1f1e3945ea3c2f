/*
 * Builds the controls of the win-streak popup from its model: heading, timer, meter, bonuses,
 * close button and shield panels. Build prepares the shared material and then starts the popup,
 * whose content is made by the two overrides that follow. Most controls hang from
 * controlContainer, and the ones that change later are kept in members. Taps are passed to the
 * presenter. Create_ShieldActive can also run again after the first build, once the model holds a
 * new shield.
 */
#include "Presentation/Screens/WinStreak/WinStreakView.h"

#include "Presentation/Atlases/WinStreak.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Timers/Timers.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/WinStreak/WinStreakPresenter.h"
#include "Presentation/Screens/WinStreak/WinStreakShield.h"

namespace Quandrel::Games::Vtx::Screens::WinStreak {

namespace {

const auto& atlas = Atlases::WinStreak::Instance;

// Each level's target and bonus stand level with its notch on the meter.
constexpr float Level1Y = -373;
// The levels are 51.5 apart, from -373 through -321.5 to -270, and the third is the highest on the
// popup. Moving one moves both its target and its bonus.
constexpr float Level2Y = -321.5f;
constexpr float Level3Y = -270;

} // namespace

void WinStreakView::Build() {
    // The clips are retained with this view as their owner, ahead of the building of the popup.
    const auto& clips = AudioClipLibrary();
    for (const auto& clip :
         {clips.MatchResults_MeterIn(), clips.Matchmaking_Vs(), clips.Common_MeterOut(), clips.Common_Twinkle()}) {
        Retained(clip, this);
    }
    // This must exist before the popup is built, since nearly every image in the content draws
    // with it and the dim bonus material takes its texture from it.
    commonMat = CreateMaterial(TextureLibrary().WinStreak(), ShaderStore::AlphaSelfIllum());

    BuildPopup({.Size = {361, 696}, .AllowClickThroughs = true});
    ListenTo(Engine::FramePhase::Frame);
}

Ref<Control> WinStreakView::CreateContentContainer() {
    // Kept in a member because the builders below hang their controls from it without being passed
    // a parent. It has to be set before CreateContent runs.
    controlContainer = ControlContainer::Create({.Parent = this, .Layout = Fill().Pivot_TopLeft(), .Name = "content"});
    return controlContainer;
}

void WinStreakView::CreateContent(const Ref<Control>& parent) {
    Image::Create({.Control = {.Parent = parent, .Layout = TopCenter(), .Name = "background", .ScaleF = 1.444f},
                   .Material = commonMat,
                   .Sprite = atlas.WinStreak_BoltCombined()});
    CreateHeading();
    CreateMeter();
    CreateBonuses();

    btnClose = ImageButton::CreateClose(parent, {-16, -30}, commonMat, atlas.PopUp_CloseBtn(),
                                        {presenter, &WinStreakPresenter::CloseRequested});
    // An offer and a running shield are checked separately, since the model can hold both. Each
    // panel is built only if its part of the model is there, as both builders read it without a
    // check of their own.
    if (model->GetShield) {
        Create_ShieldOffer();
    }
    if (model->ActiveShield) {
        Create_ShieldActive();
    }
}

void WinStreakView::CreateHeading() {
    // Position and line spacing are tuned for each language, because the title is tilted and its
    // translations differ in length and script. Korean starts at 88, -82, while German keeps the
    // default 83.5 across and changes only the height, to -89.
    const float titleX = Select(83.5f, {.es = 91, .jp = 86, .ko = 88, .pt = 96, .tr = 90});
    const float titleY =
        Select(-87.5f, {.de = -89, .es = -86.5f, .fr = -88.3f, .it = -88.3f, .jp = -83, .ko = -82, .pt = -90, .tr = -90});
    // The text may shrink to fit the width allowed, but not below a font size of 16.
    Label::Create({.Control = {.Parent = controlContainer,
                               .Layout = TopLeft().Pivot_MiddleLeft().Offset(titleX, titleY),
                               .Name = "title_text",
                               .RotationZ = 5.25f},
                   .Text = Texts().Get("screens.winStreak.title"),
                   .QdStyle = VtxLabelStyles::DisplayXLItalic(),
                   .CharacterSpacing = -1,
                   .Color = VtxColors::TextPowerBlue,
                   .Face = {1},
                   .FontSizeMin = 16,
                   .LineSpacing = Select(-15.0f, {.es = -4, .fr = 6, .pt = 5, .tr = 1.6f, .nonLatin = -38}),
                   .MaxWidth = Select(255.0f, {.tr = 235}),
                   .Outline = {VtxColors::StrokeBlack, 2.7f},
                   .VerticalAlignment = VerticalTextAlignment::Middle});

    Image::Create(
        {.Control = {.Parent = controlContainer, .Layout = TopLeft().Pivot_TopCenter().Offset(69, -71), .Name = "title_bolt"},
         .Material = commonMat,
         .Sprite = atlas.PowerPack_Bolt()});

    Label::Create({.Control = {.Parent = controlContainer,
                               .Layout = TopLeft().Offset(50, Select(-160.0f, {.de = -162, .fr = -154})),
                               .Name = "bodyText"},
                   .Text = Texts().Get("screens.winStreak.body"),
                   .QdStyle = VtxLabelStyles::HeadingXLItalic(),
                   .CharacterSpacing = 0,
                   .Face = {1.9f},
                   .LineSpacing = Select(6.0f, {.jp = -17, .tr = 12}),
                   .MaxHeight = 74,
                   .MaxWidth = 244,
                   .Outline = {VtxColors::StrokeBlack, 4.6f},
                   .VerticalAlignment = VerticalTextAlignment::Top,
                   .Width = Select(250.0f, {.de = 288, .fr = 305}),
                   .WordWrapping = true});

    // The left edge stays at 137, so a wider timer grows to the right. The widest, 214, ends at
    // 351, which is 10 short of the popup's width of 361. A longer translation has only that much
    // room left.
    const float timerWidth =
        Select(170.0f, {.de = 200, .es = 200, .fr = 214, .it = 214, .jp = 214, .ko = 185, .pt = 214, .tr = 214});
    EventTimer::Create(
        {.Control = {.Parent = controlContainer, .Layout = TopLeft().Offset(137, -111).Size(timerWidth, 46), .Name = "timer"},
         .Material = commonMat,
         .Sprites = &atlas},
        {model->EndTime});
}

void WinStreakView::CreateMeter() {
    // Completeness is read once, while the popup is being built. A meter that fills up later does
    // not gain the glow from here.
    if (model->Meter.IsComplete()) {
        const auto glow = Image::Create({.Control = {.Parent = controlContainer,
                                                     .Layout = TopCenter().Pivot_MiddleCenter().Offset(-24, -440.5f),
                                                     .Name = "glow",
                                                     .ScaleF = 2},
                                         .Material = commonMat,
                                         .Sprite = atlas.BackGlow()});
        glow->RotateContinuously(-9);
    }

    meter = WinStreakMeter::Create(
        {.Control = {.Parent = controlContainer, .Layout = BottomRight().Offset(-149, 200.7f), .ScaleF = 3.05f},
         .Material = commonMat,
         .Sprites = &atlas},
        model->Meter);

    // The targets use the same heights as the bonuses, so a level reads across as one row.
    CreateTarget("target1", Level1Y, model->Meter.Target1);
    CreateTarget("target2", Level2Y, model->Meter.Target2);
    CreateTarget("target3", Level3Y, model->Meter.Target3);
}

// The label is pinned by its right edge, so numbers of different lengths end at the same place. 5
// and 100 both stop 74.5 left of the centre, and the longer one grows away from the meter.
void WinStreakView::CreateTarget(const char* name, float y, int target) {
    Label::Create(
        {.Control = {.Parent = controlContainer, .Layout = TopCenter().Pivot_MiddleRight().Offset(-74.5f, y), .Name = name},
         .Text = Text(target),
         .QdStyle = VtxLabelStyles::DisplayXSItalic(),
         .Color = VtxColors::TextPowerBlue,
         .Face = {1},
         .HorizontalAlignment = HorizontalTextAlignment::Right,
         .Outline = {VtxColors::StrokeBlack, 3}});
}

void WinStreakView::CreateBonuses() {
    // A second material over the same texture, so that halving its alpha dims only the bonuses
    // that lack the focus. Setting the alpha on commonMat would fade the background, meter and
    // icons as well. All three bonuses share this one.
    const auto bonusOffMat = CreateMaterial(commonMat->MainTexture());
    bonusOffMat->SetFloat(ShaderProps::Alpha, 0.5f);

    const auto add = [&](const char* name, float y, int percentage, float reveal, float textOffset) {
        return BonusImage::Create(
            {.Control = {.Parent = controlContainer, .Layout = TopCenter().Pivot_MiddleLeft().Offset(4.5f, y), .Name = name},
             .MaterialOff = bonusOffMat,
             .MaterialOn = commonMat,
             .Percentage = percentage,
             .Reveal = {reveal, 1},
             .Sprite = atlas.Bolt_Halftone_Long(),
             .TextOffset = textOffset});
    };
    // Each level shows more of the same band, with 0.75, 0.875 and then all of its width. The text
    // moves 9 to the right each time, from -30 through -21 to -12, to keep step with the longer
    // band.
    bonus1 = add("bonus1", Level1Y, model->BonusPct1, 0.75f, -30);
    bonus2 = add("bonus2", Level2Y, model->BonusPct2, 0.875f, -21);
    bonus3 = add("bonus3", Level3Y, model->BonusPct3, 1, -12);

    // Starts disabled and without an offset, so it has to be placed as well as enabled before it
    // can mark a bonus.
    bonusLasso = Image::Create({.Control = {.Parent = controlContainer,
                                            .Enabled = false,
                                            .Layout = TopRight().Pivot_MiddleCenter(),
                                            .Name = "bonusLasso"},
                                .Material = commonMat,
                                .Sprite = atlas.Lasso()});
}

// Reads the offer without a check, so it may be called only while GetShield holds a value.
void WinStreakView::Create_ShieldOffer() {
    getStreakShield = GetWinStreakShield::Create({.Control = ShieldPanelArgs("getShield"),
                                                  .BuyRequested = {presenter, &WinStreakPresenter::BuyShieldRequested},
                                                  .Material = commonMat,
                                                  .WatchAdRequested = {presenter, &WinStreakPresenter::WatchAdRequested}},
                                                 *model->GetShield);
}

void WinStreakView::Create_ShieldActive() {
    // A shield can be activated while an earlier panel is still there. The old one is disposed of
    // first, so that two countdowns do not lie on top of each other. On the first call there is
    // none, which the helper allows for.
    DisposeIfNotNull(activeStreakShield);
    activeStreakShield = ActiveWinStreakShield::Create({.Control = ShieldPanelArgs("activeShield"), .Material = commonMat},
                                                       model->ActiveShield.value());
}

// Both panels get the same place and start disabled, so building one does not show it. With an
// offer and a running shield in the model they would overlap if both were enabled at once.
ControlArgs WinStreakView::ShieldPanelArgs(const char* name) const {
    return {
        .Parent = controlContainer, .Enabled = false, .Layout = TopRight().Pivot_TopCenter().Offset(-101, -474), .Name = name};
}

} // namespace Quandrel::Games::Vtx::Screens::WinStreak
