/*
 * Shows the progress within a tier as an arrow with a count, beside a hexagon with the tier's
 * number, and animates both as tokens come in. An update counts up to the end of the current tier
 * at most, then, if a next tier is given, changes the number and counts again from that tier's own
 * old value. Once the season is complete a fixed text replaces the count, and an update merely
 * pulses it.
 */
#include "Presentation/Screens/SeasonPass/ProgressBar.h"

#include "Presentation/Atlases/SeasonPass.h"
#include "Presentation/Gui.h"
#include "Presentation/Models/ProgressFraction.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <algorithm>

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

namespace {

const Atlases::SeasonPass& Atlas = Atlases::SeasonPass::Instance;

// The arrow is 76 wide with no progress and 76 + 145 = 221 when full.
constexpr float EmptyArrowWidth = 76;
constexpr float ArrowTravel = 145;

} // namespace

Ref<ProgressBar> ProgressBar::Create(const CreateArgs& args, const IProgressBarModel& model) {
    auto bar = Control::Create<ProgressBar>(args.Control);
    bar->Build(args.Material, model);
    return bar;
}

Text ProgressBar::FormatProgressPct(int progress, int maxTokens) {
    return Format("{0}/{1}", progress, maxTokens);
}

// Used both for the first layout and for each step of the animation, so the two agree. A fraction
// of 0.4 gives 76 + 58 = 134.
float ProgressBar::GetArrowWidth(float progress, int maxTokens) {
    return static_cast<float>(RoundToInt(EmptyArrowWidth + ArrowTravel * ProgressFraction(progress, maxTokens)));
}

void ProgressBar::Build(const Ref<QdMaterial>& material, const IProgressBarModel& model) {
    sfxTierUp = AddAudioEmitter(AudioClipLibrary().Common_Twinkle());

    Image::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(116, -136), .Name = "background"},
                   .Material = material,
                   .Sprite = Atlas.Progress_Background()});
    BuildHexagon(material, model);

    progressArrow =
        Image3Patch::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(120, -128), .Name = "progressArrow"},
                             .Material = material,
                             .Sprites = Atlas.Progress_Arrow(),
                             .Width = GetArrowWidth(static_cast<float>(model.Progress), model.MaxTokens)});
    progressLabel =
        Label::Create({.Control = {.Parent = progressArrow, .Layout = TopLeft().Offset(13, -8.5f).Width(50), .Name = "progress"},
                       .Text = FormatProgressPct(model.Progress, model.MaxTokens),
                       .QdStyle = VtxLabelStyles::HeadingLItalic(),
                       .Color = VtxColors::TextWhite});
    if (model.IsSeasonComplete) {
        UpdateProgressLabelForSeasonComplete();
    }

    tokenIcon = Image::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(107, -128), .Name = "token"},
                               .Material = material,
                               .Sprite = Atlas.Progress_Token()});
    // Centred so that the pulse during an update grows evenly around the icon.
    tokenIcon->UpdatePivot(Pivot::MiddleCenter);
}

void ProgressBar::BuildHexagon(const Ref<QdMaterial>& material, const IProgressBarModel& model) {
    hexagon = Image::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(332, -112), .Name = "hexagon"},
                             .Interactable = true,
                             .Material = material,
                             .Sprite = model.IsMaxTier ? Atlas.Progress_Hexagon_MaxTier() : Atlas.Progress_Hexagon()});
    hexagon->UpdatePivot(Pivot::MiddleCenter);
    ScaleOnTap(hexagon, {.Scale = 1.05f});
    hexagon->Tapped().Add(this, [this] { currentTierRequested.Invoke(); });

    Label::Create({.Control = {.Parent = hexagon, .Layout = TopCenter().Offset(1, 4).Size(44, 25), .Name = "title"},
                   .Text = Texts().Get("meta.tier"),
                   .QdStyle = VtxLabelStyles::HeadingXXLItalic(),
                   .Alignment = TextAlignment::MiddleCenter,
                   .Color = model.IsMaxTier ? VtxColors::TextPurple : VtxColors::TextMatteBlue,
                   .FontSizeMax = 15});
    tierLabel = Label::Create({.Control = {.Parent = hexagon, .Layout = TopCenter().Offset(0, -11).Width(43), .Name = "value"},
                               .Text = Text(model.Tier),
                               .QdStyle = VtxLabelStyles::DisplayLItalic(),
                               .Color = VtxColors::TextWhite,
                               .Face = {0.5f},
                               .HorizontalAlignment = HorizontalTextAlignment::Center,
                               .Outline = {VtxColors::StrokeBlack_40, 2}});
}

Engine::Vector2 ProgressBar::GetTokenIconPositionInSpaceOf(const Engine::Transform& target) const {
    return tokenIcon->GetPositionInSpaceOf(target);
}

IPromise<> ProgressBar::UpdateSeasonProgress(float time, ProgressModel currentTier, std::optional<ProgressModel> nextTier) {
    // Runs alongside the first count without being awaited. The loop count follows from the
    // duration: a `time` of 1 gives 10 - 2 = 8.
    tokenIcon->ScaleTo(0.1f, 1.3f, {.Looper = BackAndForth(RoundToInt(time / 0.1f) - 2), .DestroyAllTweens = true});
    co_await CountUp(time, currentTier);

    if (nextTier) {
        co_await TierUp(*nextTier);
        co_await Wait(0.3f);
        co_await CountUp(time, *nextTier);
    }
}

IPromise<> ProgressBar::CountUp(float time, ProgressModel tier) {
    // There is no count to raise any more. The pulse isn't awaited, so the promise resolves at
    // once.
    if (tier.IsSeasonComplete) {
        progressLabel->ScaleTo(0.2f, 1.05f, {.Looper = BackAndForth(RoundToInt(time / 0.2f))});
        co_return;
    }

    const int start = tier.Progress.OldValue;
    // Tokens beyond the tier's limit belong to the next tier: going from 80 to 120 with a limit of
    // 100, this count stops at 100.
    const int end = std::min(tier.Progress.NewValue, tier.MaxTokens);

    // The arrow is resized at every step, the text only when the rounded count changes: from 3 to
    // 5 it is set at 4 and at 5. The last count shown is held through a pointer because the
    // lambda's captures are const, and so that copies of it share one value.
    const auto show = [this, max = tier.MaxTokens, shown = std::make_shared<int>(start)](float value) {
        progressArrow->SetWidth(GetArrowWidth(value, max));
        if (const int count = RoundToInt(value); std::exchange(*shown, count) != count) {
            progressLabel->SetText(FormatProgressPct(count, max));
        }
    };

    co_await progressArrow->Tween(time, show, static_cast<float>(start), static_cast<float>(end), {.DestroyAllTweens = true});
    // Settles the label on the exact end value, also when start and end are equal and the steps
    // above never set it.
    progressLabel->SetText(FormatProgressPct(end, tier.MaxTokens));
}

IPromise<> ProgressBar::TierUp(ProgressModel nextTier) {
    // Taken before the hexagon grows, as the size to return to.
    const Engine::Vector2 restingScale = hexagon->Scale();
    if (nextTier.IsSeasonComplete || nextTier.IsMaxTier) {
        hexagon->SetSprite(Atlas.Progress_Hexagon_MaxTier());
    }

    sfxTierUp->Play();
    tierLabel->ScaleTo(0.1f, 1.06f);
    co_await hexagon->ScaleTo(0.1f, restingScale * 1.3f);

    tierLabel->SetText(Text(nextTier.Tier));
    // The new number is set at the peak of the swelling. Neither shrink is awaited: they begin 0.6
    // seconds later, while `UpdateSeasonProgress` waits only 0.3, so the next count starts before
    // the hexagon returns to its size.
    hexagon->ScaleTo(0.55f, restingScale, {.Delay = 0.6f, .Easing = Ease::InQuint});
    tierLabel->ScaleTo(0.55f, 1, {.Delay = 0.6f, .Easing = Ease::InQuint});

    if (nextTier.IsSeasonComplete) {
        UpdateProgressLabelForSeasonComplete();
    } else {
        progressLabel->SetText(FormatProgressPct(0, nextTier.MaxTokens));
    }
}

// Called both when the bar is built in a finished season and when a tier up finishes it. The label
// was laid out 50 wide for a short fraction and needs more room for this text.
void ProgressBar::UpdateProgressLabelForSeasonComplete() {
    progressLabel->UpdatePivot(Pivot::MiddleLeft);
    progressLabel->SetAnchoredPosX(19);
    progressLabel->SetWidth(170);
    progressLabel->SetText(Texts().Get("screens.seasonPass.season_complete"));
}

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
