/*
 * Puts the word for power and the level number on a picture of a ball and lets the whole fade as
 * one. `Build` keeps the material and both labels because `SetAlpha` has to reach each of them.
 * The two label makers are static and take the ball as a parent, so a different picture of the
 * ball can carry the same texts.
 */
#include "Presentation/Controls/Badges/PowerBall.h"

#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx {

Ref<PowerBall> PowerBall::Create(const CreateArgs& args) {
    auto ball = Control::Create<PowerBall>(args.Control);
    ball->Build(args);
    return ball;
}

void PowerBall::Build(const CreateArgs& args) {
    SetSizeDelta(args.Sprite.Size());
    commonMat = MaterialOrOwn(this, args.Material, args.Texture, "PowerBall");

    const auto image = Image::Create(
        {.Control = {.Parent = this, .Layout = TopLeft(), .Name = "image"}, .Material = commonMat, .Sprite = args.Sprite});
    power = CreatePowerLabel(image, {.CharacterSpacing = 0, .Dilation = 2, .OutlineThickness = 5});
    level = CreateLevelLabel(image, args.PowerLevel);
}

// Position and style are fixed here, while the caller chooses the weight of the lettering. The
// pivot at the top centre makes x = 76 the middle of the word, measured from the left edge of the
// ball.
Ref<Label> PowerBall::CreatePowerLabel(const Ref<Control>& ball, const Lettering& lettering) {
    return Label::Create({.Control = {.Parent = ball, .Layout = TopLeft().Pivot_TopCenter().Offset(76, -12), .Name = "power"},
                          .Text = Texts().Get("meta.power"),
                          .QdStyle = VtxLabelStyles::HeadingMItalic(),
                          .Alignment = TextAlignment::BaselineCenter,
                          .CharacterSpacing = lettering.CharacterSpacing,
                          .Face = {lettering.Dilation},
                          .Outline = {VtxColors::StrokeBlack, lettering.OutlineThickness},
                          .Width = 70});
}

Ref<Label> PowerBall::CreateLevelLabel(const Ref<Control>& ball, int powerLevel) {
    // Uses the same x = 76 as the word for power, so the two stay centred on one line; move both
    // together.
    return Label::Create({.Control = {.Parent = ball, .Layout = TopLeft().Pivot_TopCenter().Offset(76, -20), .Name = "level"},
                          .Text = Text(powerLevel),
                          .QdStyle = VtxLabelStyles::DisplayLItalic(),
                          .Alignment = TextAlignment::BaselineCenter,
                          .CharacterSpacing = 2,
                          .Color = VtxColors::TextBlack,
                          .Face = {0},
                          .Width = 32});
}

void PowerBall::SetAlpha(float value) {
    // Remembered here so that `Alpha` can answer without asking the material, which may be null.
    alpha = value;
    if (commonMat) {
        commonMat->SetFloat(ShaderProps::Alpha, value);
    }
    // The labels are not drawn with the ball's material, so they need the value separately.
    level->SetAlpha(value);
    power->SetAlpha(value);
}

} // namespace Quandrel::Games::Vtx
