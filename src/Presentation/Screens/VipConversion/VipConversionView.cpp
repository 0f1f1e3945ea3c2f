/*
 * Supplies the building blocks that the layouts of the VIP offer share, and readies the purchase
 * once the popup is open. A layout calls `BuildFrame` first, as it makes the materials and the
 * size that other blocks read, then adds the background, header, title and button. The header is
 * made in two steps, with its pictures kept in members until the sparkles are added to them. Taps
 * on the buy button go to the presenter, while the close button closes the view directly.
 */
#include "Presentation/Screens/VipConversion/VipConversionView.h"

#include "Presentation/Atlases/AvatarSelect.h"
#include "Presentation/Atlases/VipConversion.h"
#include "Presentation/Controls/Buttons/ImageButton.h"
#include "Presentation/Controls/Effects/VipSparkles.h"
#include "Presentation/Controls/Timers/Timers.h"
#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/VipConversion/VipConversionPresenter.h"
#include "Presentation/Screens/VipConversion/VipConversionTexts.h"

namespace Quandrel::Games::Vtx::Screens::VipConversion {

namespace {

const auto& atlas = Atlases::VipConversion::Instance;

/// Half a second: in those after the popup's arrival, the screen under it may still be moving, as the season pass's list
/// does as it scrolls to its tier, and all that is drawn is drawn again. A tap on the button before the purchase is ready
/// makes what is left of it in the frame of the tap.
constexpr int FramesBeforeReadying = 30;

} // namespace

void VipConversionView::PurchaseNotAllowed() {
    MessageBoxes::GeneralError(nullptr);
}

// Finishes at once: the readying goes on over later frames and nothing waits for it here. A layout
// that overrides this without calling it has to start the readying itself.
Task<> VipConversionView::OnOpen(bool) {
    ReadyPurchaseOverFrames();
    return Task<>::CompletedTask();
}

void VipConversionView::ReadyPurchaseOverFrames() {
    ReadyOverFrames(FramesBeforeReadying, {presenter, &VipConversionPresenter::ReadyPurchase});
}

// The width is that of the top border sprite, so that piece spans the popup exactly; the layout
// decides the height alone.
void VipConversionView::BuildFrame(float height) {
    avatarMat = CreateMaterial(TextureLibrary().AvatarSelect(), ShaderStore::AlphaSelfIllum());
    commonMat = CreateMaterial(TextureLibrary().VipConversion(), ShaderStore::AlphaSelfIllum());
    BuildPopup({.Size = {atlas.VIPconversion_Stroke_Top().Size().x, height}, .CreateContainers = false});
}

// The border comes first, then the fill, inset so that the border shows around it, then the
// gradient at the top. Layouts add their own gradients to the container returned, after these.
Ref<Control> VipConversionView::Create_Background(const BackgroundArgs& args) {
    const float top = atlas.VIPconversion_Stroke_Top().Size().y;
    const float bottom = atlas.VIPconversion_Stroke_Bottom().Size().y;
    // The pattern repeats six times across and once per 50 units of height, so a popup 600 high
    // gets 12 rows and the shapes keep their height when the popup's changes. This alters the
    // material passed in, so a background needs one of its own.
    args.FillMaterial->SetMainTextureTiling({6, Height() / 50})->SetMainTextureOffset({0, 0.15f});

    const auto background = ControlContainer::Create({.Parent = this, .Layout = Fill().Pivot_TopLeft(), .Name = "background"});
    Image::Create({.Control = {.Parent = background, .Layout = TopLeft(), .Name = "Top"},
                   .Material = commonMat,
                   .Sprite = atlas.VIPconversion_Stroke_Top()});
    Image::Create({.Control = {.Parent = background, .Layout = StretchLeft().Rect(0, top, Width(), bottom), .Name = "Mid"},
                   .Material = commonMat,
                   .Sprite = atlas.VIPconversion_Stroke_Mid()});
    Image::Create({.Control = {.Parent = background, .Layout = BottomLeft(), .Name = "Bottom"},
                   .Material = commonMat,
                   .Sprite = args.Bottom});
    Image::Create(
        {.Control = {.Parent = background, .Layout = Fill().Rect(2, 2, 2, 12), .Name = "Fill"}, .Material = args.FillMaterial});
    Image::Create({.Control = {.Parent = background,
                               .Layout = StretchTop().Rect(2, -2, 2, args.GradientTop.Size().y),
                               .Name = "gradientTop"},
                   .Material = commonMat,
                   .Sprite = args.GradientTop});
    return background;
}

void VipConversionView::Create_Header() {
    ImageButton::CreateClose(this, {-19, -19}, commonMat, atlas.PopUp_X(), [this] { Close(); });

    const auto banner =
        Image::Create({.Control = {.Parent = this, .Layout = TopLeft().Pivot_TopRight().Offset(171, 13), .Name = "title"},
                       .Material = commonMat,
                       .Sprite = atlas.Tile_VIPconversion_Halftone()});
    headerPass = Image::Create({.Control = {.Parent = banner, .Layout = TopRight().Offset(-7, 28), .Name = "pass"},
                                .Material = commonMat,
                                .Sprite = atlas.VIPconversion_Pass()});
    headerVip = Image::Create({.Control = {.Parent = banner, .Layout = TopRight().Pivot_TopLeft().Offset(-9, 4), .Name = "vip"},
                               .Material = commonMat,
                               .Sprite = atlas.Tile_VIPconversion_VIP()});
}

// Needs `Create_Header` to have run, as it adds to the two pictures kept there.
void VipConversionView::Create_HeaderSparkles() {
    const VipSparkles sparkles{atlas.SPreward_Sparkle(), commonMat->MainTexture()};
    sparkles.AddTo(headerPass, {{{0, -9.5f}, 0.55f}});
    sparkles.AddToLogo(headerVip);
}

void VipConversionView::Create_Title() {
    Label::CreateArgs title = VipConversionTexts::Title(*model);
    title.Control = {.Parent = this, .Layout = TopCenter().Offset(0, -40), .Name = "text1"};
    Label::Create(title);
}

void VipConversionView::Create_BuyButton(const Games::Layout& layout) {
    const Text price = Texts().FormatMoney(model->Price, "screens.shop.noPrice");
    const auto button = Button::Create({.Control = {.Parent = this, .Layout = layout, .Name = "button"},
                                        .Material = CreateMaterial(commonMat->MainTexture()),
                                        .Sprites = atlas.Button_Gold(),
                                        .Text = Button::CreateText_DisplayXXS(price),
                                        .Width = ButtonWidth});
    button->AttractAttentionContinuously(0.15f, 1.03f, 2.5f);
    button->Tapped().Add(this, {presenter, &VipConversionPresenter::BuyRequested});

    const VipSparkles sparkles{atlas.SPreward_Sparkle(), commonMat->MainTexture()};
    sparkles.AddTo(button, {{{-49.5f, -5.5f}, 0.6f}, {{48, -36}, 0.5f}});
}

// Draws nothing when the model has no timer, so layouts call it without asking. Its top edge is 55
// above the popup's bottom and it is 46 high, which leaves 9 beneath it.
void VipConversionView::Create_SeasonTimer(float x) {
    if (model->Timer) {
        SeasonTimer::Create({.Control = {.Parent = this, .Layout = BottomLeft().Pivot_TopLeft().Offset(x, 55).Size(190, 46)},
                             .Material = commonMat,
                             .Sprites = &atlas},
                            *model->Timer);
    }
}

// `y` is measured from the popup's top and is negative going down: -548 puts the top of the text
// 548 under the edge.
void VipConversionView::Create_Caption(const std::string& name, const Text& text, float y) {
    Label::Create({.Control = {.Parent = this, .Layout = TopCenter().Offset(0, y), .Name = name},
                   .Text = text,
                   .QdStyle = VtxLabelStyles::HeadingXXXLItalic(),
                   .Color = VtxColors::BrightGold,
                   .Face = {1},
                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                   .Outline = {VtxColors::StrokeBlack, 2.8f},
                   .VerticalAlignment = VerticalTextAlignment::Top,
                   .Width = 320});
}

// Stickers lie in another atlas than the rest of the offer, so they need `avatarMat`; with
// `commonMat` the sprite would cut its piece from the wrong texture.
void VipConversionView::Create_Sticker(const ControlArgs& control, AvatarId avatar) {
    Image::Create({.Control = control, .Material = avatarMat, .Sprite = Atlases::AvatarSelect::Instance.GetSticker(avatar)});
}

} // namespace Quandrel::Games::Vtx::Screens::VipConversion
