/*
 * Lays out the level circle, the trophy bar and the reward icon, and leaves their animation to
 * TrophyMeter's Advance and Promote. StandingOf reduces a model to the four values the base class
 * works with, both when the meter is built and when it is updated. Build stores that standing and
 * the sprites first, because the fill width, the count and the reward icon are all derived from
 * them. At the highest level the count is not created at all and a label takes its place.
 */
#include "Presentation/Controls/Meters/LevelMeter.h"

#include "Presentation/Controls/Badges/LevelCircle.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"

#include <utility>

namespace Quandrel::Games::Vtx {

Ref<LevelMeter> LevelMeter::Create(const CreateArgs& args, const LevelMeterModel& model) {
    auto meter =
        Control::Create<LevelMeter>(WithDefaultLayout(WithDefaultName(args.Control, "levelMeter"), TopLeft().Offset(-9, 6)));
    meter->Build(args, model);
    return meter;
}

// These values reach the base class in its constructor, so they are settled before Build asks
// FillWidth for the first width. HidesEmptyFill goes together with the condition under which Build
// enables the fill; change the two together.
LevelMeter::LevelMeter()
    : TrophyMeter({.ProgressFillMin = 12,
                   .ProgressFillMax = 60,
                   .ProgressFillMaxMax = 81.5f,
                   .HidesEmptyFill = true,
                   .RewardIconCentre = {22, -24},
                   .GlowHoldTime = 0.9f,
                   .RestTime = 0.8f}) {}

void LevelMeter::Build(const CreateArgs& args, const LevelMeterModel& model) {
    // Must come before the parts are made: FillWidth below and ProgressText in CreateCount both
    // read it.
    shown = StandingOf(model);
    sprites = args.Sprites;
    SetSizeDelta({153, 40});
    if (args.Interactable) {
        MakeInteractable();
    }

    Image::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(48, -10), .Name = "base"},
                   .Material = args.Material,
                   .Sprite = sprites->LevelMeter_Base(model.LeagueGroup)});
    // An empty bar starts out disabled, except at the highest level, where the bar shows whatever
    // the progress is. With Progress 0 it is therefore hidden on an ordinary level and visible on
    // the highest.
    progressFill = Image3Patch::Create({.Control = {.Parent = this,
                                                    .Enabled = model.Progress > 0 || model.IsMaxLevel,
                                                    .Layout = TopLeft().Offset(50, -13),
                                                    .Name = "fill"},
                                        .Material = args.Material,
                                        .Sprites = sprites->LevelMeter_Fill(model.LeagueGroup),
                                        .Width = FillWidth(shown)});
    glow = Image::Create({.Control = {.Parent = this,
                                      .Enabled = false,
                                      .Layout = BottomLeft().Pivot_MiddleCenter().Offset(35, 20),
                                      .Name = "glow",
                                      .ScaleF = GlowScale},
                          .Material = args.Material,
                          .Sprite = sprites->LevelMeter_Glow()});
    Image::Create({.Control = {.Parent = this, .Layout = TopLeft(), .Name = "circle"},
                   .Material = args.Material,
                   .Sprite = sprites->LevelMeter_Circle(model.LeagueGroup)});
    numberLabel = LevelCircle::CreateLabels(this, {model.LeagueGroup, model.Level}, TopLeft().Pivot_MiddleCenter().Offset(34, -8),
                                            TopLeft().Pivot_MiddleCenter().Offset(34, -22));
    // Created at every level and merely disabled below the highest, unlike the count, which is
    // left out altogether when it is not needed.
    maxLabel = Label::Create({.Control = {.Parent = this,
                                          .Enabled = model.IsMaxLevel,
                                          .Layout = TopLeft().Pivot_MiddleCenter().Offset(93, -22),
                                          .Name = "maxLevel"},
                              .Text = Texts().Get("meta.level_max"),
                              .QdStyle = VtxLabelStyles::HeadingMItalic(),
                              .Alignment = TextAlignment::MiddleCenter,
                              .Face = {1.7f},
                              .MaxWidth = 64,
                              .Outline = {VtxColors::Stroke_League_Golden, 3}});

    // At the highest level rewardIcon, iconTrophy and progressLabel stay null, so code that
    // touches them has to allow for that.
    if (!model.IsMaxLevel) {
        CreateCount(args.Material, model.NextLevelReward);
    }
}

void LevelMeter::CreateCount(const Ref<QdMaterial>& material, LevelReward reward) {
    // Without a reward there is no sprite to look up, and rewardIcon stays null while the trophy
    // and the count are still made.
    if (reward != LevelReward::None) {
        rewardIcon = Image::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(104.34f, -1.9f), .Name = "iconReward"},
                                    .Material = material,
                                    .Sprite = sprites->GetRewardIcon(reward)});
    }
    iconTrophy =
        Image::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(60.5f, -15), .Name = "iconTrophy", .ScaleF = 0.85f},
                       .Material = material,
                       .Sprite = sprites->LevelMeter_Icon_Trophy()});
    progressLabel = Label::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(73.5f, -15), .Name = "progress"},
                                   .Text = ProgressText(shown.Progress, shown.Max),
                                   .QdStyle = VtxLabelStyles::TextXSItalic(),
                                   .Alignment = TextAlignment::MiddleLeft,
                                   .AutoSizing = false,
                                   .Width = 39});
}

IPromise<> LevelMeter::UpdateProgress_LevelUp(const LevelMeterModel& model, RewardCallback onReward) {
    // The sprite is looked up now and captured by value, so the callback does not refer to the
    // model, which may be gone by the time it runs. The icon is handed to Promote as a callback
    // rather than set here, because the old reward is still on show when the promotion starts.
    const auto showNextReward = [this, icon = sprites->GetRewardIcon(model.NextLevelReward)] { rewardIcon->SetSprite(icon); };
    return Promote(StandingOf(model), std::move(onReward), showNextReward);
}

} // namespace Quandrel::Games::Vtx
