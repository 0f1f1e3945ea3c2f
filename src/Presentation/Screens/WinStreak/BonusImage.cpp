/*
 * Draws a two-line bonus text beside an image and switches the whole between a dim and a lit look.
 * Create makes the image in the off material and Build then adds the labels at the dim alpha, so a
 * new bonus starts in the state that FocusOff returns it to. Light reaches through both labels, so
 * it needs Build to have run.
 */
#include "Presentation/Screens/WinStreak/BonusImage.h"

#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::WinStreak {

namespace {

constexpr float DimTextAlpha = 0.9f;

} // namespace

Ref<BonusImage> BonusImage::Create(const CreateArgs& args) {
    auto bonus = Image::Create<BonusImage>(
        {.Control = args.Control, .Material = args.MaterialOff, .Reveal = args.Reveal, .Sprite = args.Sprite});
    bonus->Build(args);
    return bonus;
}

void BonusImage::Build(const CreateArgs& args) {
    materialOff = args.MaterialOff;
    materialOn = args.MaterialOn;

    // The text is formatted before it is split, so the translation decides which words land on
    // which line.
    const auto [line1, line2] = Texts().Format("screens.winStreak.bonus", args.Percentage).SplitToTwoLines();
    label1 = Label::Create(
        {.Control = {.Parent = this, .Layout = MiddleRight().Pivot_BottomLeft().Offset(args.TextOffset, -3.8f), .Name = "text1"},
         .Text = line1,
         .QdStyle = VtxLabelStyles::DisplayXSItalic(),
         .Alpha = DimTextAlpha,
         .Face = {1.3f},
         .Outline = {VtxColors::StrokeBlack, 3.3f},
         .VerticalAlignment = VerticalTextAlignment::Geometry});
    label2 = Label::Create(
        {.Control = {.Parent = this, .Layout = MiddleRight().Pivot_TopLeft().Offset(args.TextOffset - 2, -2.5f), .Name = "text2"},
         .Text = line2,
         .QdStyle = VtxLabelStyles::HeadingXXLItalic(),
         .Alpha = DimTextAlpha,
         .Color = VtxColors::TextOrange,
         .Face = {1.5f},
         .Outline = {VtxColors::StrokeBlack, 3.5f},
         .VerticalAlignment = VerticalTextAlignment::Geometry});
    label1->CropClose();
    label2->CropClose();
}

// Without scaling the promise is already resolved, so a caller that awaits it goes straight on.
IPromise<> BonusImage::FocusOn(bool scale) {
    Light(materialOn, 1);
    return scale ? ScaleTo(0.1f, 1.05f) : Promise<>::Resolved();
}

IPromise<> BonusImage::FocusOff() {
    Light(materialOff, DimTextAlpha);
    return ScaleTo(0.1f, 1.0f);
}

// The growth to 1.05 ends before the dimming and the return to 1.0 begin.
IPromise<> BonusImage::FocusOnOff() {
    co_await FocusOn(true);
    co_await FocusOff();
}

// Swaps materials instead of changing one, because the view gives the same pair to several bonuses
// and a change would show on them all.
void BonusImage::Light(const Ref<QdMaterial>& material, float textAlpha) {
    SetMaterial(material);
    label1->SetAlpha(textAlpha);
    label2->SetAlpha(textAlpha);
}

} // namespace Quandrel::Games::Vtx::Screens::WinStreak
