/*
 * Lays out the popup that sells one avatar, and plays the animation that follows the sale. `Build`
 * makes the shared material first and then adds trays, close button, sticker, texts and price
 * button straight to the view. A tap on the price button goes to the presenter, which calls
 * `PurchaseAvatarComplete` after a successful purchase and waits for it before closing the popup.
 */
#include "Presentation/Screens/AvatarConversion/AvatarConversionView.h"

#include "Presentation/Atlases/AvatarSelect.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Trays/CurrencyTray.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/AvatarConversion/AvatarConversionPresenter.h"
#include "Quandrel.Core/Text/Format.h"

namespace Quandrel::Games::Vtx::Screens::AvatarConversion {

namespace {

// The avatar grid draws from this atlas too, so an avatar has the same sticker in both popups.
const auto& atlas = Atlases::AvatarSelect::Instance;

} // namespace

Task<> AvatarConversionView::PurchaseAvatarComplete() {
    // Relative to the present scale: the sticker is built at 1.6 and so swells to 2.24.
    co_await imgAvatar->ScaleTo(0.25f, imgAvatar->Scale().x * 1.4f, {.Delay = 0.2f, .Easing = Ease::InQuad});

    PlayAudioClip(aclPurchase);
    // Not awaited, so that shrinking and fading run together. Both take 0.2 seconds, which is why
    // waiting for the fade is enough; a longer shrink would be cut off by the popup closing.
    imgAvatar->ScaleTo(0.2f, 0.3f, {.Easing = Ease::InQuad});
    co_await imgAvatar->FadeTo(0.2f, 0, {.Easing = Ease::OutQuad});
}

void AvatarConversionView::Build() {
    aclPurchase = Retained(AudioClipLibrary().Common_Challenge_Unlocked(), this);
    // Has to exist before the steps below, since the trays, the close button, the sticker and the
    // price button use it or its texture.
    commonMat = CreateMaterial(TextureLibrary().AvatarSelect(), ShaderStore::AlphaSelfIllum());
    BuildPopup(
        {.Size = DeviceScreen::Instance()->SafeArea.BodyScaled.Size(), .AllowClickThroughs = true, .CreateContainers = false});

    BuildTrays();
    ImageButton::Create(
        {.Control = {.Parent = this, .Layout = TopCenter().Pivot_MiddleCenter().Offset(128, -150), .Name = "close"},
         .Material = commonMat,
         .Sprite = atlas.PopUp_CloseBtn()},
        {this, &VtxView::Close});
    BuildSticker();
    BuildTexts();
    BuildButton();
}

void AvatarConversionView::BuildTrays() {
    // The arguments that the trays have in common; each currency derives its own from them. The
    // amounts are the model's, taken when the popup opened, not read from the wallet again.
    const CurrencyTray::CreateArgs tray{.Control = {.Parent = this}, .Material = commonMat, .Sprites = &atlas};
    CurrencyTray::Create(tray.ForHardCcy(), model->HardCcy.Amount);
    CurrencyTray::Create(tray.ForFirmCcy(), model->FirmCcy.Amount);
    CurrencyTray::Create(tray.ForSoftCcy(), model->SoftCcy.Amount);
}

void AvatarConversionView::BuildSticker() {
    // Glow and sticker share one centre, and the glow is created first so that it lies behind the
    // sticker.
    const Layout spotlight = TopCenter().Pivot_MiddleCenter().Offset(0, -290);

    const auto glow = Image::Create(
        {.Control = {.Parent = this, .Layout = spotlight, .Name = "glow"}, .Material = commonMat, .Sprite = atlas.Glow()});
    glow->RotateContinuously(-10);
    imgAvatar = Image::Create({.Control = {.Parent = this, .Layout = spotlight, .Name = "Avatar", .ScaleF = 1.6f},
                               .Material = CreateMaterial(commonMat->MainTexture()),
                               .Sprite = atlas.GetSticker(model->AvatarId)});
}

void AvatarConversionView::BuildTexts() {
    Label::Create({.Control = {.Parent = this, .Layout = TopCenter().Offset(0, -374).Size(300, 70), .Name = "Title"},
                   .Text = Texts().Get("screens.avatarConversion.title"),
                   .QdStyle = VtxLabelStyles::DisplaySItalic(),
                   .CharacterSpacing = -2,
                   .Face = {1},
                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                   .LineSpacing = -16,
                   .Outline = {VtxColors::StrokeBlack, 3},
                   .VerticalAlignment = VerticalTextAlignment::Middle,
                   .WordWrapping = true});
    Label::Create({.Control = {.Parent = this, .Layout = TopCenter().Offset(0, -438).Width(300), .Name = "Subtitle"},
                   .Text = Texts().Get("screens.avatarConversion.subtitle"),
                   .QdStyle = VtxLabelStyles::HeadingXXXLItalic(),
                   .CharacterSpacing = -3.5f,
                   .Face = {1},
                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                   .LineSpacing = -9,
                   .Outline = {VtxColors::Black, 3.5f},
                   .VerticalAlignment = VerticalTextAlignment::Middle,
                   .WordWrapping = true});
}

void AvatarConversionView::BuildButton() {
    // The price has digit grouping and no decimals, so 1500 reads 1,500 in English. The text sits
    // 17 left of the middle, which leaves the right end of the button to the credits picture added
    // below.
    const auto button =
        Button::Create({.Control = {.Parent = this, .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -518), .Name = "button"},
                        .Material = commonMat,
                        .Sprites = atlas.Button_On(),
                        .Text = Button::DisplayXXS({.Text = Format("{0:N0}", model->Price.Amount),
                                                    .Color = VtxColors::TextWhite,
                                                    .Layout = MiddleCenter().Offset(-17, 3).Size(72, 40)}),
                        .Width = 135});
    Image::Create({.Control = {.Parent = button, .Layout = BottomRight().Offset(-7.5f, -2.5f), .Name = "creditsCluster"},
                   .Material = commonMat,
                   .Sprite = atlas.CreditCluster_On()});
    button->Tapped().Add(this, {presenter, &AvatarConversionPresenter::PurchaseAvatarRequested});
}

} // namespace Quandrel::Games::Vtx::Screens::AvatarConversion
