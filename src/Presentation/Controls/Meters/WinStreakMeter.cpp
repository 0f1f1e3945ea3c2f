/*
 * Draws a tube whose fill rises past three notches with the number of wins. Create stores the
 * model before Build, which may print its progress, and calls ShowFill last because that needs the
 * fill and the glows to exist. Later changes come through UpdateProgress, which updates the stored
 * model and redraws from it without animation. Switching colour only swaps the material of the
 * fill.
 */
#include "Presentation/Controls/Meters/WinStreakMeter.h"

#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <array>
#include <cmath>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

constexpr float TubeWidth = 37;
constexpr float TubeHeight = 88;
constexpr float FirstWinY = 31;
// Heights from the bottom of the tube, used both to place the notches and to work out the fill, so
// that the two agree.
constexpr std::array NotchY{40.0f, 56.75f, 73.5f};

} // namespace

Ref<WinStreakMeter> WinStreakMeter::Create(const CreateArgs& args, const WinStreakMeterModel& model) {
    auto meter = Control::Create<WinStreakMeter>(args.Control);
    meter->model = model;
    meter->Build(args);
    meter->ShowFill();
    return meter;
}

void WinStreakMeter::Build(const CreateArgs& args) {
    const IWinStreakMeterSprites& sprites = *args.Sprites;
    // Set before any part is created, since CreatePart reads it.
    commonMat = args.Material;
    redMat = CreateSilhouetteMaterial(this, commonMat->MainTexture(), QdColor::FromHex("CA0000"));

    const auto box = [](float x, float y, float width, float height) {
        return BottomRight().Pivot_BottomLeft().Offset(x, y).Size(width, height).Build();
    };
    // The three glows stack without gaps: the first ends at 35.3, where the second begins, and the
    // second at 76.1, where the third begins.
    glows = {CreatePart("glow_bottom", box(-41, -3.7f, 45, 39), sprites.WinStreakMeter_Glow_Bottom()),
             CreatePart("glow_mid", box(-41, 35.3f, 45, 40.8f), sprites.WinStreakMeter_Glow_Mid()),
             CreatePart("glow_top", box(-41, 76.1f, 45, 15), sprites.WinStreakMeter_Glow_Top())};
    const auto streak =
        args.ShowStreak ? CreatePart("streak", box(-63, 10.5f, 36, 38), sprites.WinStreakMeter_Streak()) : nullptr;
    fill = CreatePart("fill", BottomRight().Size(TubeWidth, TubeHeight), sprites.WinStreakMeter_Fill());
    const auto front = CreatePart("front", BottomRight().Size(TubeWidth, TubeHeight), sprites.WinStreakMeter_Front());

    if (args.ShowProgressText) {
        label = Label::Create({.Control = {.Parent = this,
                                           .Layout = BottomRight().Pivot_BottomCenter().Offset(-18.5f, 5.8f).Size(24, 26),
                                           .Name = "text"},
                               .Text = args.InitialText.value_or(Text(model.Progress)),
                               .QdStyle = VtxLabelStyles::HeadingXXLItalic(),
                               .Face = {1},
                               .HorizontalAlignment = HorizontalTextAlignment::Center,
                               .Outline = {VtxColors::StrokeBlack, 3},
                               .VerticalAlignment = VerticalTextAlignment::Geometry});
    }
    for (int number = 0; const float y : NotchY) {
        // The pivot is at half height, so the middle of the notch lies exactly where the fill
        // stops when its target is reached.
        CreatePart(Format("notch{0}", ++number), BottomRight().Pivot_MiddleLeft().Offset(-33, y).Size(11, 4),
                   sprites.WinStreakMeter_Notch());
    }

    // The glows are left out, although they reach 4 units past the right edge, so the size is the
    // same whether or not they are lit.
    bounds = BoundsHelpers::CreateFrom(std::array<const IBounded*, 2>{streak.Get(), front.Get()});
    SetSizeDelta(bounds.Size());
}

// The layout must carry a size, because the image takes its own from it.
Ref<Image> WinStreakMeter::CreatePart(std::string name, const Layout& layout, const Sprite& sprite) {
    return Image::Create({.Control = {.Parent = this, .Layout = layout, .Name = std::move(name)},
                          .Material = commonMat,
                          .Size = layout.SizeDelta->ToVector2(),
                          .Sprite = sprite});
}

void WinStreakMeter::UpdateProgress(int value) {
    model.Progress = value;
    ShowFill();
    if (label) {
        label->SetText(Text(value));
    }
}

void WinStreakMeter::ShowFill() {
    fill->RevealY(Calculate_FilReveal(model.Progress));
    fill->SetEnabled(model.Progress > 0);
    for (const Ref<Image>& glow : glows) {
        glow->SetEnabled(model.IsComplete());
    }
}

// Interpolates between known heights and divides by the tube's height; the targets must be in
// ascending order. With targets 3, 6 and 10, one win gives 31/88, about 0.35, and eight wins lie
// halfway between the upper notches, at 65.125/88 or 0.74.
float WinStreakMeter::Calculate_FilReveal(int progress) const {
    // A stretch of no length, as the first is when one win reaches its target, counts as passed.
    const auto between = [progress](int fromWins, float fromY, int toWins, float toY) {
        return std::lerp(fromY, toY, OverF(progress - fromWins, toWins - fromWins, 1)) / TubeHeight;
    };

    if (progress <= 0) {
        return 0;
    }
    // The last target fills the whole tube, not just up to its notch at 73.5 of 88.
    if (progress >= model.Target3) {
        return 1;
    }
    if (progress <= model.Target1) {
        return between(1, FirstWinY, model.Target1, NotchY[0]);
    }
    if (progress <= model.Target2) {
        return between(model.Target1, NotchY[0], model.Target2, NotchY[1]);
    }
    return between(model.Target2, NotchY[1], model.Target3, NotchY[2]);
}

void WinStreakMeter::SwitchToGreen() {
    fill->SetMaterial(commonMat);
}

void WinStreakMeter::SwitchToRed() {
    fill->SetMaterial(redMat);
}

} // namespace Quandrel::Games::Vtx
