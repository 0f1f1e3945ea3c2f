/*
 * Builds one item of a pack and gives the reward flights what they need from it: a starting point,
 * a picture to copy, a pulse while something is on its way and a tick at the end. `Create` makes
 * the control first and then fills it, because the parts are parented to the finished item. The
 * captions split one translated text into a product name and an amount, which become separate
 * labels.
 */
#include "Presentation/Screens/SpecialPackConversion/SpecialPackConversionReward.h"

#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion {

namespace {

using Caption = SpecialPackConversionReward::Caption;

constexpr float PulseTime = 0.18f; // seconds

} // namespace

// The sparkles take their texture from the material, so the sparkle sprite has to be cut from that
// same texture.
void SpecialPackConversionReward::Look::AddSparkles(const Ref<Control>& parent, const std::vector<SparkleSpot>& spots) const {
    ScatterSparkles(
        {.Parent = parent, .Anchor = {0.5f, 0}, .Spots = spots, .Sprite = Sparkle, .Texture = Material->MainTexture()});
}

// "Gems\n500" becomes the product "Gems" and the amount "500".
Caption Caption::FromTwoLines(const Text& text) {
    const auto [product, amount] = text.SplitToTwoLines();
    return {product, amount};
}

// "Token\nDoublers\n20" becomes the product "Token\nDoublers", still on two lines, and the amount
// "20".
Caption Caption::FromThreeLines(const Text& text) {
    const auto [first, second, amount] = text.SplitToThreeLines();
    return {Format("{0}\n{1}", first.ToString(), second.ToString()), amount};
}

// Each of the two name lines gets a colour tag of its own. The amount stays untagged and so keeps
// the colour of its label.
Caption Caption::ForTokenDoublers(const Text& text) {
    const auto [first, second, amount] = text.SplitToThreeLines();
    return {Format("<color {0}>{1}</color>\n<color {2}>{3}</color>", ToHex(VtxColors::TextTokenBlue, true), first.ToString(),
                   ToHex(VtxColors::RadicalRed, true), second.ToString()),
            amount};
}

Ref<SpecialPackConversionReward> SpecialPackConversionReward::Create(const Look& look, const CreateArgs& args) {
    auto reward = Control::Create<SpecialPackConversionReward>(args.Control);
    reward->Build(look, args);
    return reward;
}

void SpecialPackConversionReward::Build(const Look& look, const CreateArgs& args) {
    aclCarouselFlick = Retained(AudioClipLibrary().Matchmaking_CarouselFlick(), this);

    // Created before the picture so that it lies behind it. Without an offset there is no glow.
    if (const auto& offset = args.GlowOffset) {
        Image::Create({.Control = {.Parent = this,
                                   .Layout = MiddleCenter().Offset(offset->x, offset->y),
                                   .Name = "glow",
                                   .ScaleF = args.GlowScaleF},
                       .Material = look.Material,
                       .Sprite = look.Glow});
    }

    // Kept without a parent so that `CloneImage` can make further pictures from it. The pivot is
    // close to the picture's lower edge, so the picture swells upwards from its base when it
    // pulses.
    imageArgs = {.Control = {.Layout = TopLeft().Pivot(0.5f, 0.18f).Offset(args.ImageOffset.x, args.ImageOffset.y),
                             .Name = Name(),
                             .ScaleF = args.ImageScaleF},
                 .Material = look.Material,
                 .Sprite = args.ImageSprite};
    image = CloneImage();
    // The sparkles hang from this picture and scale with it. A clone made later comes without
    // them.
    look.AddSparkles(image, args.Sparkles);

    BuildName(args);
    BuildAmount(args);

    tick = Image::Create({.Control = {.Parent = this, .Enabled = false, .Layout = TopLeft().Offset(4, -48), .Name = "tick"},
                          .Material = look.Material,
                          .Sprite = look.Tick});
}

// The offset marks the lower left corner, so a name of two lines grows upwards from it.
void SpecialPackConversionReward::BuildName(const CreateArgs& args) {
    const auto name =
        Label::Create({.Control = {.Parent = this,
                                   .Layout = TopLeft().Pivot_BottomLeft().Offset(args.NameOffset.x, args.NameOffset.y),
                                   .Name = "name"},
                       .Text = args.Text.Product,
                       .QdStyle = VtxLabelStyles::HeadingXXLItalic(),
                       .Alignment = TextAlignment::MiddleLeft,
                       .Face = {2},
                       .LineSpacing = Select(-9.5f, {.fr = 8, .tr = 8}),
                       .MaxWidth = args.TextMaxWidth,
                       .Outline = {VtxColors::StrokeBlack, 4}});
    name->CropClose();
}

// Lays the amount out in one of two ways. With a cropped width of 60 it may be 60 wide and is
// centred vertically in capitals at first; without one it takes `TextMaxWidth`, stands on its
// baseline and has no capitals from the start.
void SpecialPackConversionReward::BuildAmount(const CreateArgs& args) {
    const LabelStyle style = VtxLabelStyles::DisplayXSItalic();
    const auto amount = Label::Create(
        {.Control = {.Parent = this, .Layout = TopLeft().Offset(args.AmountOffset.x, args.AmountOffset.y), .Name = "amount"},
         .Text = args.Text.Amount,
         .QdStyle = args.CroppedAmountWidth ? style : style.WithoutCapitals(),
         .CharacterSpacing = -2,
         .Color = VtxColors::TextWhite,
         .Face = {1.5f},
         .HorizontalAlignment = HorizontalTextAlignment::Left,
         .MaxWidth = args.CroppedAmountWidth.value_or(args.TextMaxWidth),
         .Outline = {VtxColors::StrokeBlack, 3.5f},
         .VerticalAlignment = args.CroppedAmountWidth ? VerticalTextAlignment::Middle : VerticalTextAlignment::Baseline});

    if (args.CroppedAmountWidth) {
        // Cropped, it keeps the place that the text had in capitals, in the width that it was made in.
        amount->SetStyle(*style.WithoutCapitals().Style);
        // Has to follow the change of style, or the crop would fit the glyphs in capitals.
        amount->CropClose();
    }
}

// Sets the parent on a copy, which leaves `imageArgs` ready for the next call.
Ref<Image> SpecialPackConversionReward::CloneImage() {
    Image::CreateArgs args = imageArgs;
    args.Control.Parent = this;
    return Image::Create(args);
}

// The promise ends with the tick's swelling, so a caller can wait for it before going on.
IPromise<> SpecialPackConversionReward::EnableTick() {
    PlayAudioClip(aclCarouselFlick, {.Volume = 0.4f});
    tick->Enable();
    return tick->ScaleTo(0.12f, 1.2f, {.Looper = BackAndForth(2), .Pivot = Engine::Vector2{0.319f, 0.374f}});
}

// Measured from a point above the picture's low pivot, so that flights start from its body and not
// from its foot.
Engine::Vector2 SpecialPackConversionReward::GetPosInSpaceOf(const Engine::Transform& target) const {
    return image->GetPositionInSpaceOf(target, {-2, 45, 0});
}

// Goes on until `StopPulsing`, as the loop is given no count.
void SpecialPackConversionReward::Pulse() {
    image->ScaleTo(PulseTime, 1.07f, {.Looper = BackAndForth()});
}

// Eases back over the time of one swell instead of snapping to size.
void SpecialPackConversionReward::StopPulsing() {
    image->ScaleTo(PulseTime, 1);
}

} // namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion
