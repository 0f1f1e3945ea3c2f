/*
 * Shows what a match did to a win streak. Build makes the parts that the model calls for, and
 * AnimateIn reads the same model to choose between counting the meter up for a win, popping a
 * shield for a saved streak and counting down for a loss. The two must agree on the case, as some
 * labels exist in only one of them. Count runs the meter for both win and loss, and compares
 * against the meter's own progress to know when a step is due.
 */
#include "Presentation/Screens/MatchResults/WinStreakPanel.h"

#include "Presentation/Atlases/MatchResults.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Meters/WinStreakMeter.h"
#include "Presentation/Gui.h"
#include "Presentation/Texts/VtxTextFormatter.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <algorithm>
#include <cstdlib>

namespace Quandrel::Games::Vtx::Screens::MatchResults {

namespace {

const auto& atlas = Atlases::MatchResults::Instance;

constexpr float MeterScale = 0.8f;
constexpr float TimePerStep = 0.07f; // seconds

} // namespace

Ref<WinStreakPanel> WinStreakPanel::Create(const CreateArgs& args, const WinStreakModel& model) {
    auto panel = Control::Create<WinStreakPanel>(args.Control);
    // Has to be set before Build, which decides by it what to make.
    panel->model = model;
    panel->Build(args.Material);
    return panel;
}

void WinStreakPanel::Build(const Ref<QdMaterial>& material) {
    aclChallengeCompleteOut = Retained(AudioClipLibrary().Match_Challenge_Complete_Out(), this);
    aclMeterFill = Retained(AudioClipLibrary().Common_MeterFill(), this);
    aclVs = Retained(AudioClipLibrary().Matchmaking_Vs(), this);

    // After a win the meter starts without text, and the count fills it in. Otherwise it shows the
    // current progress from the start.
    meter = WinStreakMeter::Create(
        {.Control = {.Parent = this, .Layout = TopRight().Pivot_BottomRight(), .Name = "meter", .ScaleF = MeterScale},
         .InitialText = model.IsWin() ? Text::Empty : Text(model.Meter().Progress),
         .Material = material,
         .Sprites = &atlas},
        model.Meter());

    // Visible at once if the shield was not used. For a saved streak it stays disabled until
    // PopShield, and as that animation uses it unchecked, a saved streak requires HasShield.
    if (model.HasShield) {
        iconShield = Image::Create({.Control = {.Parent = this,
                                                .Enabled = !model.StreakSaved(),
                                                .Layout = MiddleLeft().Pivot_MiddleCenter().Offset(-37.5f, 21.5f),
                                                .Name = "shield"},
                                    .Material = material,
                                    .Sprite = atlas.WinStreak_Shield()});
    }
    if (model.StreakSaved()) {
        BuildStreakSaved();
        return;
    }

    // The old and the new bonus share one place. A rise from 0 to 10 makes only the second label,
    // 10 to 20 makes both, and a fall from 20 to 0 only the first. The second waits, disabled, for
    // AnimateWin.
    if (model.BonusPct.OldValue > 0) {
        bonus1 = CreateBonusLabel(material, model.BonusPct.OldValue);
    }
    if (model.BonusPct.Delta() > 0) {
        bonus2 = CreateBonusLabel(material, model.BonusPct.NewValue);
        bonus2->Disable();
    }
}

void WinStreakPanel::BuildStreakSaved() {
    const auto createLine = [this](const char* name, float y, const LabelStyle& style, const Text& text) {
        return Label::Create(
            {.Control = {.Parent = this, .Enabled = false, .Layout = TopLeft().Pivot_TopRight().Offset(-29, y), .Name = name},
             .Text = text,
             .QdStyle = style,
             .AutoSizing = true,
             .Face = {1.5f},
             .HorizontalAlignment = HorizontalTextAlignment::Right,
             .Outline = {VtxColors::StrokeBlack, 3}});
    };

    const Text message = Texts().Get("screens.matchResults.winStreak.streakSaved");
    // The highlight is applied to the whole message before it is split, and each half gets its own
    // label, so that the lines can slide in one after the other.
    const auto [line1, line2] = VtxTextFormatter::CustomHighlight(message, {.Color = VtxColors::TextPowerBlue}).SplitToTwoLines();
    lblStreakSaved1 = createLine("lblStreakSaved1", 66, VtxLabelStyles::HeadingMItalic(), line1);
    lblStreakSaved2 = createLine("lblStreakSaved2", 58.5f, VtxLabelStyles::HeadingXLItalic(), line2);
    // Red is the starting state here: AnimateStreakSaved turns the meter green when the shield
    // steps in.
    meter->SwitchToRed();
}

Ref<Label> WinStreakPanel::CreateBonusLabel(const Ref<QdMaterial>& material, int bonusPct) {
    auto label = Label::Create({.Control = {.Parent = meter, .Layout = BottomRight().Offset(-37, 52), .Name = "label"},
                                .Text = Texts().Format("screens.matchResults.winStreak.bonus", bonusPct),
                                .QdStyle = VtxLabelStyles::HeadingXLItalic(),
                                .AutoSizing = true,
                                .CharacterSpacing = -3,
                                .Color = VtxColors::TextWhite,
                                .Face = {1.5f},
                                .HorizontalAlignment = HorizontalTextAlignment::Left,
                                .LineSpacing = -14.8f,
                                .MaxWidth = 70,
                                .Outline = {VtxColors::StrokeBlack, 3.8f}});
    label->CropClose();

    // A child of the label, so it moves and is disabled along with it.
    Image::Create({.Control = {.Parent = label, .Layout = TopLeft().Pivot_TopRight().Offset(3, 3), .Name = "bolt"},
                   .Material = material,
                   .Sprite = atlas.WinStreak_Bolt()});
    return label;
}

IPromise<> WinStreakPanel::AnimateIn() {
    if (model.IsWin()) {
        return AnimateWin();
    }
    if (model.StreakSaved()) {
        return AnimateStreakSaved();
    }
    // A loss with no streak to lose has nothing to show and resolves at once.
    return model.Progress.OldValue != 0 ? AnimateLoss() : Promise<>::Resolved();
}

IPromise<> WinStreakPanel::AnimateWin() {
    // The count stops at the last target, and the true figure is set afterwards. With a Target3 of
    // 10 and a streak of 12, the meter counts from 1 to 10 in 0.7 s and then jumps to 12.
    const int end = std::min(model.Progress.NewValue, model.Target3);
    co_await Count(1, end, end);
    meter->UpdateProgress(model.Progress.NewValue);

    if (bonus2) {
        if (bonus1) {
            bonus1->Disable();
        }
        co_await Wait(0.2f);

        PlayAudioClip(aclVs);
        bonus2->Enable();
        bonus2->SetAlpha(0);
        // Lowered by 20 first, so that the move by 20 below ends exactly where the layout put it.
        bonus2->SetAnchoredPosY(bonus2->AnchoredPosY() - 20);
        bonus2->FadeTo(0.1f, 1);
        co_await bonus2->MoveBy(0.15f, {.y = 20}, {.Easing = Ease::OutQuad});
    }

    co_await Wait(0.2f);
    AttractAttention();
    co_await Wait(0.7f);
}

IPromise<> WinStreakPanel::AnimateLoss() {
    if (bonus1) {
        PlayAudioClip(aclChallengeCompleteOut);
        bonus1->FadeTo(0.15f, 0);
        // The old bonus sinks out of sight and is disabled before the meter starts to fall.
        co_await bonus1->MoveBy(0.15f, {.y = -10}, {.Easing = Ease::InQuad, .DisableOnComplete = true});
        co_await Wait(0.2f);
    }

    meter->SwitchToRed();
    // Capped like the win: a lost streak of 12 with a Target3 of 10 starts at 10 and takes 10
    // steps, so a long streak does not draw out the countdown.
    co_await Count(std::min(model.Progress.OldValue, model.Target3), 0,
                   std::min(std::abs(model.Progress.Delta()), model.Target3));
    meter->UpdateProgress(0);
}

// The steps set only the duration, at 0.07 s each. The eased tween decides when each figure is
// reached.
IPromise<> WinStreakPanel::Count(int from, int to, int steps) {
    const auto onUpdate = [this](float reached) {
        const int count = RoundToInt(reached);
        // The meter's progress is capped for the comparison because it may stand above Target3.
        // Otherwise a meter at 12 would count its first frame at 10 as a step, with a sound and an
        // update too early.
        if (count != std::min(meter->Model().Progress, model.Target3)) {
            PlayAudioClip(aclMeterFill);
            meter->UpdateProgress(count);
        }
    };

    Pulse(this, 0.15f, 1.02f, 6);
    co_await Tween(static_cast<float>(steps) * TimePerStep, onUpdate, static_cast<float>(from), static_cast<float>(to),
                   {.Delay = 0.2f, .Easing = Ease::InQuad});
    // The pulse was not awaited, so this settles the panel at its normal size wherever the pulse
    // has got to.
    ScaleTo(0.15f, 1);
}

// The slide and the pop run at the same time, and the promise follows the shield's jiggle alone.
IPromise<> WinStreakPanel::AnimateStreakSaved() {
    meter->UpdatePivot(Pivot::Custom(0.72f, 0));
    // The peak is multiplied by the meter's resting scale: 1.05 * 0.8 = 0.84. A plain 1.05 would
    // enlarge it by almost a third.
    co_await Pulse(meter, 0.12f, 1.05f * MeterScale, 3);

    meter->SwitchToGreen();
    SlideInStreakSaved();
    PopShield();
    co_await HappyJiggle(iconShield);
}

IPromise<> WinStreakPanel::SlideInStreakSaved() {
    co_await Wait(0.2f);

    for (const auto& [label, delay] : {std::pair(lblStreakSaved1, 0.0f), std::pair(lblStreakSaved2, 0.08f)}) {
        // Read before the label is shifted, so that the slide from 60 to the left ends at its
        // laid-out place. Neither tween is awaited, so the second line starts only its 0.08 s
        // delay after the first.
        const float restX = label->AnchoredPosX();
        label->SetAlpha(0.3f);
        label->SetAnchoredPosX(restX - 60);
        label->Enable();
        label->FadeTo(0.2f, 1, {.Delay = delay});
        label->MoveTo(0.2f, {.x = restX}, {.Delay = delay, .Easing = Ease::OutQuad});
    }
}

IPromise<> WinStreakPanel::PopShield() {
    // Made small before it is enabled, so that it does not appear at full size. It then grows past
    // its normal size to 1.4 and, after a short hold, settles at 1.
    iconShield->SetScaleF(0.3f);
    iconShield->Enable();

    co_await iconShield->ScaleTo(0.07f, 0.85f);
    co_await iconShield->ScaleTo(0.2f, 1.4f);
    iconShield->ScaleTo(0.35f, 1, {.Delay = 0.3f, .Easing = Ease::OutBack});
}

} // namespace Quandrel::Games::Vtx::Screens::MatchResults
