/*
 * Builds the season pass entry from a model and animates it as progress comes in. The tray shows
 * either an arrow that grows with the count or, once a reward or the second season is ready, a
 * full arrow that pulses, with a sound and a lasso around the hexagon. `UpdateProgress` picks the
 * reaction from the stored status; when the arrow fills up, that status moves on, and later
 * updates leave the arrow alone. The animations are coroutines that `Build` and `UpdateProgress`
 * start without awaiting, and they work on parts that must have been built before.
 */
#include "Presentation/Controls/Trays/SeasonPassTray.h"

#include "Presentation/Atlases/Interfaces/ISeasonPassTraySprites.h"
#include "Presentation/Controls/Effects/Sparkle.h"
#include "Presentation/Controls/Timers/Timers.h"
#include "Presentation/Controls/Titles/SeasonTitle.h"
#include "Presentation/Gui.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx {
namespace {

constexpr float ArrowReadyToCollectMaxWidth = 181;
constexpr float ArrowInProgressMaxWidth = 173;
constexpr float ArrowInProgressMinWidth = 72;
constexpr float ProgressLabelOffset = 40;
constexpr float LassoScale = 0.9f;

// Maps 0 to 72 and 1 to 173, in whole units: 0.3 gives 72 + 101 * 0.3 = 102.3, so 102. Nothing is
// clamped here; `FillArrow` caps the progress before it gets this far.
float ArrowWidth(float fraction) {
    return RoundToInt(ArrowInProgressMinWidth + (ArrowInProgressMaxWidth - ArrowInProgressMinWidth) * fraction);
}

} // namespace

Ref<SeasonPassTray> SeasonPassTray::Create(const CreateArgs& args, const SeasonPassTrayModel& model) {
    auto tray = Control::Create<SeasonPassTray>(args.Control);
    tray->material = args.Material;
    tray->atlas = args.Sprites;
    tray->model = model;
    tray->Build();
    return tray;
}

void SeasonPassTray::Build() {
    SetSizeDelta({370, 108});
    // Made for every status, since an arrow that fills later plays it too.
    sfxReadyToCollect = AddAudioEmitter(AudioClipLibrary().Common_Twinkle());

    BuildMirrored("halftone", atlas->SeasonPass_Halftone(), {21, -24});
    if (model.IsVip) {
        BuildMirrored("wing", atlas->SeasonPass_Wing(), {18, -9});
    }
    BuildBanner();
    if (model.IsVip) {
        BuildVipBadge();
    }
    BuildHexagon();
    BuildArrows();
    BuildLassoAndToken();

    // `RefreshTime` is dereferenced on the word of `ShowTimer()`, which must therefore be true
    // only when a time is set.
    if (model.ShowTimer()) {
        TimerShort::Create(
            {.Control = {.Parent = this, .Layout = TopRight().Offset(-69, -18.5f)}, .Material = material, .Sprites = atlas},
            TimeUntil(*model.RefreshTime));
    }

    // These sequences use the arrows, the hexagon and the lasso, so they follow the Build calls. A
    // tray in progress starts neither; `FillArrow` calls `ShowReady` for it later.
    if (model.RewardStatus == Status::ReadyToCollect) {
        ShowReady(model.Tier);
    } else if (model.RewardStatus == Status::StartSeason2) {
        AnnounceSeason2();
    }

    MakeInteractable();
    SwellOnTap(this);
}

// The sprite is used as it is on the left and flopped on the right. `rightOffset` counts from the
// tray's top centre: {21, -24} puts the inner edges 21 to either side, so 42 apart.
void SeasonPassTray::BuildMirrored(const std::string& name, Sprite sprite, Engine::Vector2 rightOffset) {
    const auto [x, y] = std::pair(rightOffset.x, rightOffset.y);
    Image::Create({.Control = {.Parent = this, .Layout = TopCenter().Pivot_TopRight().Offset(-x, y), .Name = name + "Left"},
                   .Material = material,
                   .Sprite = sprite});
    Image::Create({.Control = {.Parent = this, .Layout = TopCenter().Pivot_TopLeft().Offset(x, y), .Name = name + "Right"},
                   .Flop = true,
                   .Material = material,
                   .Sprite = sprite});
}

void SeasonPassTray::BuildBanner() {
    // Has a material of its own, as the texture depends on the season; the meter base and the
    // title on it use the shared one.
    const auto banner = Image::Create(
        {.Control = {.Parent = this, .Layout = TopCenter().Offset(0, -20), .Name = "banner"},
         .Material = QdMaterial::Create(this, ShaderStore::AlphaSelfIllum(), TextureLibrary().Home_Season(model.SeasonNum)),
         .Sprite = atlas->SeasonPass_Header()});
    Image::Create({.Control = {.Parent = banner, .Layout = TopCenter().Offset(0, -54), .Name = "meterBase"},
                   .Material = material,
                   .Sprite = atlas->SeasonPass_Meter_Base()});

    CreateSeasonTitle({.Parent = banner, .Layout = TopLeft().Offset(28, -13), .Name = "title", .RotationZ = 3}, material, *atlas,
                      model.SeasonNum);
}

void SeasonPassTray::BuildVipBadge() {
    const auto vip =
        Image::Create({.Control = {.Parent = this, .Layout = TopCenter().Pivot_TopLeft().Offset(-127, -1), .Name = "vip"},
                       .Material = material,
                       .Sprite = atlas->SeasonPass_VIP()});

    const auto addSparkle = [&](int index, float x, float y, float scale) {
        Sparkle::Create({.Control = {.Parent = vip,
                                     .Layout = BottomCenter().Pivot_MiddleCenter().Offset(x, y),
                                     .Name = Format("sparkle{0:00}", index),
                                     .ScaleF = scale},
                         .Alpha = 0.8f,
                         .Sprite = atlas->Sparkle(),
                         .Texture = material->MainTexture()})
            ->RotateContinuously(-70);
    };
    addSparkle(0, 13, 23, 0.7f);
    addSparkle(1, 25, 22, 0.8f);

    Image::Create({.Control = {.Parent = this, .Layout = TopCenter(), .Name = "crown"},
                   .Material = material,
                   .Sprite = atlas->SeasonPass_Crown()});
}

void SeasonPassTray::BuildHexagon() {
    hexagon =
        Image::Create({.Control = {.Parent = this, .Layout = TopCenter().Pivot_MiddleCenter().Offset(90, -81), .Name = "hexagon"},
                       .Material = material,
                       .Sprite = atlas->SeasonPass_Tier_Base()});

    // The season start outranks the maximum tier: with both set, the start fill and the season
    // text are shown.
    const bool startsSeason2 = model.RewardStatus == Status::StartSeason2;
    const Sprite tierFill = model.IsMaxTier ? atlas->SeasonPass_Tier_Fill_MaxTier() : atlas->SeasonPass_Tier_Fill();
    Image::Create({.Control = {.Parent = hexagon, .Layout = MiddleCenter(), .Name = "fill"},
                   .Material = material,
                   .Sprite = startsSeason2 ? atlas->SeasonPass_Tier_Fill_Start() : tierFill});

    if (startsSeason2) {
        BuildSeason2Text();
    } else {
        BuildTierText();
    }
}

// Fills the same two members as `BuildSeason2Text`, so `ShowReady` and `BounceHexagon` need not
// know which of the two ran.
void SeasonPassTray::BuildTierText() {
    hexagonTitle =
        Label::Create({.Control = {.Parent = hexagon, .Layout = TopCenter().Offset(0, -7).Size(38, 19), .Name = "title"},
                       .Text = Texts().Get("meta.tier"),
                       .QdStyle = VtxLabelStyles::TextSItalic(),
                       .Alignment = TextAlignment::MiddleCenter,
                       .AutoSizing = true,
                       .FontSizeMin = 7,
                       .Outline = {model.IsMaxTier ? VtxColors::TextPurple : VtxColors::StrokeBlack, 3},
                       .Style = FontStyleFlags::UpperCase});
    hexagonValue = Label::Create({.Control = {.Parent = hexagon, .Layout = TopCenter().Offset(0, -15), .Name = "value"},
                                  .Text = Text(model.Tier),
                                  .QdStyle = VtxLabelStyles::DisplayXSItalic(),
                                  .Alignment = TextAlignment::MiddleCenter,
                                  .Outline = {VtxColors::StrokeBlack, 2},
                                  .Width = 26});
}

// The "2" is fixed, so bounces of this hexagon pass no tier, which would overwrite it.
void SeasonPassTray::BuildSeason2Text() {
    hexagonTitle = Label::Create({.Control = {.Parent = hexagon, .Layout = TopCenter().Offset(0, -8), .Name = "title"},
                                  .Text = Texts().Get("meta.season"),
                                  .QdStyle = VtxLabelStyles::HeadingMItalic(),
                                  .Alignment = TextAlignment::MiddleCenter,
                                  .AutoSizing = false,
                                  .Color = VtxColors::TextGreen,
                                  .Face = {1.5f},
                                  .Outline = {VtxColors::StrokeWhite, 4}});
    hexagonValue = Label::Create({.Control = {.Parent = hexagon, .Layout = TopCenter().Offset(0, -15), .Name = "value"},
                                  .Text = "2",
                                  .QdStyle = VtxLabelStyles::DisplayXSItalic(),
                                  .Alignment = TextAlignment::MiddleCenter,
                                  .Face = {1},
                                  .Outline = {VtxColors::StrokeBlack_40, 2.3f},
                                  .Width = 26});
}

void SeasonPassTray::BuildArrows() {
    const float width = ArrowWidth(model.ProgressPct());
    arrowInProgress = Image3Patch::Create(
        {.Control = {.Parent = this, .Layout = TopCenter().Pivot_TopLeft().Offset(-101, -69), .Name = "arrowInProgress"},
         .Material = material,
         .Sprites = atlas->SeasonPass_Arrow_Off(),
         .Width = width});
    // Right-aligned in a box 40 narrower than the arrow, so the count keeps its distance from the
    // arrow's right end: the box is 32 wide at 72 and 133 wide at 173.
    progressLabel =
        Label::Create({.Control = {.Parent = arrowInProgress, .Layout = TopLeft().Offset(14, -4.5f), .Name = "progress"},
                       .Text = Format("{0}/{1}", model.Progress, model.Max),
                       .QdStyle = VtxLabelStyles::HeadingLItalic(),
                       .Alignment = TextAlignment::MiddleRight,
                       .Width = width - ProgressLabelOffset});

    // Made hidden, with its text as a child, so `ShowReady` only has to swap the two arrows.
    arrowComplete = Image3Patch::Create({.Control = {.Parent = this,
                                                     .Enabled = false,
                                                     .Layout = TopCenter().Pivot_TopLeft().Offset(-104, -62),
                                                     .Name = "arrowComplete"},
                                         .Material = material,
                                         .Sprites = atlas->SeasonPass_Arrow_On(),
                                         .Width = ArrowReadyToCollectMaxWidth});
    // Chosen once, from the status at building. That is enough, because the one status change in
    // this class, from in progress to ready to collect, keeps the same text.
    Label::Create(
        {.Control = {.Parent = arrowComplete, .Layout = TopRight().Offset(-29, -11.5f), .Name = "collect"},
         .Text = Texts().Get(model.RewardStatus == Status::StartSeason2 ? "general.actions.start!" : "general.actions.collect!"),
         .QdStyle = VtxLabelStyles::HeadingLItalic(),
         .Alignment = TextAlignment::MiddleRight,
         .AutoSizing = false});
}

void SeasonPassTray::BuildLassoAndToken() {
    // Shares the hexagon's centre at {90, -81}, so the two have to be moved together. It stays
    // hidden until the first bounce.
    lasso = Image::Create({.Control = {.Parent = this,
                                       .Enabled = false,
                                       .Layout = TopCenter().Pivot_MiddleCenter().Offset(90, -81),
                                       .Name = "lasso",
                                       .ScaleF = LassoScale},
                           .Material = material,
                           .Sprite = atlas->SeasonPass_Lasso()});
    token =
        Image::Create({.Control = {.Parent = this, .Layout = TopCenter().Pivot_MiddleCenter().Offset(-99, -79), .Name = "token"},
                       .Material = material,
                       .Sprite = atlas->SeasonPass_Token()});
}

Engine::Vector2 SeasonPassTray::GetTokenIconPosInSpaceOf(const Engine::Transform& target) const {
    return token->GetPositionInSpaceOf(target, {-0.2f, 7, 0});
}

// The progress numbers matter only while the status is in progress. A season start bounces the
// hexagon whatever the tier, and any other status only for a tier above the stored one. Both
// bounces wait for half of `time`, during which the token is already moving.
void SeasonPassTray::UpdateProgress(float time, int oldProgress, int newProgress, int max, int newTier) {
    ScaleToken(time);

    if (model.RewardStatus == Status::InProgress) {
        FillArrow(time, oldProgress, newProgress, max, newTier);
    } else if (model.RewardStatus == Status::StartSeason2) {
        hexagon->Wait(time / 2).Then([this] { BounceHexagon(std::nullopt); });
    } else if (model.Tier < newTier) {
        hexagon->Wait(time / 2).Then([this, newTier] { BounceHexagon(newTier); });
    }
}

// Runs two tweens at once, the count on the label and the width on the arrow. As they belong to
// separate controls, `DestroyAllTweens` on one leaves the other running.
IPromise<> SeasonPassTray::FillArrow(float time, int oldProgress, int newProgress, int max, int newTier) {
    const auto showCount = [this, max](float value) { progressLabel->SetText(Format("{0}/{1}", RoundToInt(value), max)); };
    progressLabel->Tween(time, showCount, oldProgress, newProgress, {.Easing = Ease::OutQuad, .DestroyAllTweens = true});

    const auto showWidth = [this, max](float value) {
        const float width = ArrowWidth(ProgressFraction(value, max));
        arrowInProgress->SetWidth(width);
        progressLabel->SetWidth(width - ProgressLabelOffset);
    };
    // The width stops at `max` while the count runs on: from 8 to 12 of 10, the label ends at
    // "12/10" and the arrow at its full 173.
    co_await arrowInProgress->Tween(time, showWidth, oldProgress, std::min(newProgress, max), {.DestroyAllTweens = true});

    if (newProgress >= max) {
        // From here on `UpdateProgress` compares tiers, so the tier is stored along with the
        // status; otherwise the same tier would bounce again.
        model.RewardStatus = Status::ReadyToCollect;
        model.Tier = newTier;
        ShowReady(newTier);
    }
}

// An empty `tier` keeps the text that the hexagon has. The promise ends after one bounce, while
// the arrow goes on pulsing between 181 and 186.
IPromise<> SeasonPassTray::ShowReady(std::optional<int> tier) {
    arrowInProgress->Disable();
    arrowComplete->Enable();
    arrowComplete->Tween(0.6f, [this](float width) { arrowComplete->SetWidth(width); }, ArrowReadyToCollectMaxWidth,
                         ArrowReadyToCollectMaxWidth + 5, {.Looper = BackAndForth()});
    sfxReadyToCollect->Play();

    co_await BounceHexagon(tier);
    // Comes after the bounce, during which the title, as the hexagon's child, scales along with
    // it.
    hexagonTitle->Surface(Owner()); // Above the lasso.
}

IPromise<> SeasonPassTray::AnnounceSeason2() {
    co_await ShowReady(std::nullopt);

    // The bounce is not awaited. It takes 0.2 + 0.15 = 0.35, well inside the next wait, so bounces
    // start 3.6 apart without overlapping.
    while (true) {
        co_await hexagon->Wait(3.6f);
        BounceHexagon(std::nullopt);
    }
}

IPromise<> SeasonPassTray::BounceHexagon(std::optional<int> tier) {
    co_await hexagon->ScaleTo(0.2f, 1.1f);

    // The number changes at the peak of the swell. The lasso then runs for 0.1 + 0.05 = 0.15, as
    // long as the hexagon takes to shrink back.
    if (tier) {
        hexagonValue->SetText(Text(*tier));
    }
    ScaleLasso();
    co_await hexagon->ScaleTo(0.15f, 1);
}

// Starts below the normal size on each run, so that the pop can repeat: 0.81, up to 0.99, then
// back to 0.9. The lasso is left showing.
IPromise<> SeasonPassTray::ScaleLasso() {
    lasso->Enable();
    lasso->SetScaleF(LassoScale * 0.9f);
    co_await lasso->ScaleTo(0.1f, LassoScale * 1.1f);
    co_await lasso->ScaleTo(0.05f, LassoScale);
}

void SeasonPassTray::ScaleToken(float time) {
    constexpr float Leg = 0.1f;
    // The loop count follows from the time: 1 gives 10 - 2 = 8, and 0.3 gives 1.
    token->ScaleTo(Leg, 1.3f, {.Looper = BackAndForth(RoundToInt(time / Leg) - 2), .DestroyAllTweens = true});
}

} // namespace Quandrel::Games::Vtx
