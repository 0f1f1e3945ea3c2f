#include "Presentation/Screens/AvatarSelect/AvatarSelectView.h"

#include "Presentation/Atlases/AvatarSelect.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Panels/PopupChrome.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/AvatarSelect/AvatarSelectPresenter.h"
#include "Quandrel.Core/Text/Format.h"

#include <algorithm>

namespace Quandrel::Games::Vtx::Screens::AvatarSelect {

namespace {

const auto& atlas = Atlases::AvatarSelect::Instance;

constexpr int Columns = 4;
constexpr float Pitch = 85;
constexpr Engine::Vector2 FirstStickerPos{48, -58};
constexpr float GridHeight = 2065;

Layout PlaceInGrid(int index) {
    return TopLeft().Pivot_MiddleCenter().Offset(FirstStickerPos + Engine::Vector2(index % Columns, -(index / Columns)) * Pitch);
}

} // namespace

void AvatarSelectView::SelectSticker(AvatarId avatarId) {
    if (!collectedStickersByAvatarId.contains(avatarId)) {
        return;
    }

    const Ref<Image>& image = collectedStickersByAvatarId.at(avatarId);
    lasso->SetAnchoredPos(image->AnchoredPos());
    lasso->SetAsLastSibling();
    lasso->SetSiblingIndex(image->SiblingIndex() + 1);

    // A pulse returns to the size it starts from, which an interrupted one has changed.
    lasso->SetScaleF(1);
    lasso->Enable();
    Pulse(lasso, 0.15f, 1.05f, 1);
}

IPromise<> AvatarSelectView::AvatarPurchased(AvatarId avatarId) {
    if (!purchasableStickersByAvatarId.contains(avatarId)) {
        co_return;
    }

    const Ref<Image> image = purchasableStickersByAvatarId.at(avatarId);
    collectedStickersByAvatarId.insert(purchasableStickersByAvatarId.extract(avatarId));
    for (Image* plus : image->GetComponentsInImmediateChildren<Image>()) {
        if (plus) {
            plus->Dispose();
        }
    }

    PlayAudioClip(aclPurchase);
    co_await image->ScaleTo(0.2f, 1.3f, {.Easing = Ease::InQuad});
    image->SetMaterial(commonMat);
    co_await image->ScaleTo(0.2f, 1.0f, {.Easing = Ease::OutQuad});
    SelectSticker(avatarId);
}

Task<> AvatarSelectView::BuildOverFrames() {
    sfxFlick = AddAudioEmitter(AudioClipLibrary().Matchmaking_CarouselFlick());
    sfxTwinkle = AddAudioEmitter(AudioClipLibrary().Common_Twinkle());
    aclPurchase = Retained(AudioClipLibrary().CharacterUpgraded_UpdatePowerLevel(), this);
    commonMat = CreateMaterial(TextureLibrary().AvatarSelect(), ShaderStore::AlphaSelfIllum());
    co_await BuildPopupOverFrames({.Size = {atlas.AvatarSelect_TopBar().Size().x, 664}});
}

void AvatarSelectView::CreateHeader() {
    PopupChrome::CreateHeader(this, {.Material = commonMat,
                                     .TopBar = atlas.AvatarSelect_TopBar(),
                                     .Icon = atlas.PopUp_TopLeft_BatAvatar(),
                                     .IconOffset = {19, 5},
                                     .TitleT9nId = "screens.avatarSelect.title",
                                     .CloseButton = atlas.PopUp_CloseBtn(),
                                     .OnClose = {this, &VtxView::Close}});
}

Ref<Control> AvatarSelectView::CreateContentContainer() {
    return PopupChrome::CreateContentContainer(this, atlas.AvatarSelect_TopBar().Size().y - 10);
}

void AvatarSelectView::CreateContent(const Ref<Control>& parent) {
    PopupChrome::CreateBody(parent, commonMat, atlas.AvatarSelect_TileVertical(), atlas.AvatarSelect_LowerBevel());
    scrollView =
        QdScrollViewVertical::Create({.Control = {.Parent = parent,
                                                  .Layout = Fill().Rect(0, 0, 0, atlas.AvatarSelect_LowerBevel().Size().y),
                                                  .Name = "scrollView"},
                                      .ContentHeight = GridHeight});
    scrollView->Scrolled().Add(this, {this, &AvatarSelectView::EnableListContentThatsInView});

    lasso = Image::Create({.Control = {.Parent = scrollView->Content(),
                                       .Enabled = false,
                                       .Layout = TopLeft().Pivot_MiddleCenter(),
                                       .Name = "lasso"},
                           .Material = commonMat,
                           .Sprite = atlas.AvatarSelect_Lasso()});
    CreateSlots();
    CreateStickers();
    EnableListContentThatsInView();
}

// They all come before the stickers, so that they are drawn in one go.
void AvatarSelectView::CreateSlots() {
    for (int index = 0; index < std::ssize(model->Stickers); ++index) {
        AddTo(Image::Create({.Control = {.Parent = scrollView->Content(), .Layout = PlaceInGrid(index), .Name = "slot"},
                             .Material = commonMat,
                             .Sprite = atlas.AvatarSelect_Slot()}),
              images);
    }
}

void AvatarSelectView::CreateStickers() {
    const auto silhouetteMat = CreateSilhouetteMaterial(this, commonMat->MainTexture(), Engine::Color::Black.WithAlpha(0.4f));
    const auto greyMat = CreateMaterial(commonMat->MainTexture(), ShaderStore::AlphaSelfIllum_MultF4());
    greyMat->SetColor(ShaderProps::Color, QdColor::FromHex("959595").WithAlpha(0.7f));

    for (int index = 0; const auto& sticker : model->Stickers) {
        const auto image =
            AddTo(CreateSticker(index++, sticker.AvatarId, sticker.IsPurchasable ? greyMat : silhouetteMat), images);

        if (sticker.IsCollected) {
            collectedStickersByAvatarId[sticker.AvatarId] = image;
        } else if (sticker.IsPurchasable) {
            purchasableStickersByAvatarId[sticker.AvatarId] = image;
            Image::Create({.Control = {.Parent = image, .Layout = MiddleCenter().Offset(25, -25), .Name = "plus"},
                           .Material = commonMat,
                           .Sprite = atlas.AvatarPurchase_Plus()});
        } else {
            continue;
        }

        image->SetInteractable(true);
        ScaleOnTap(image, {.Scale = 1.06f});
        image->Tapped().Add(this, [this, id = sticker.AvatarId] { OnStickerTapped(id); });
    }
}

Ref<Image> AvatarSelectView::CreateSticker(int index, AvatarId avatarId, const Ref<QdMaterial>& material) {
    return Image::Create({.Control = {.Parent = scrollView->Content(),
                                      .Layout = PlaceInGrid(index),
                                      .Name = FormatInvariant("sticker_{0:00}_{1}", index, EnumName(avatarId)),
                                      .TapAudioClip = AudioClipLibrary().CharacterInspector_Select()},
                          .Material = material,
                          .Sprite = atlas.GetSticker(avatarId)});
}

Task<> AvatarSelectView::OnOpen(bool /*animate*/) {
    const auto selected = std::ranges::find_if(model->Stickers, &AvatarSelectModel::StickerModel::IsSelected);
    const Ref<Image> selectedImage =
        selected != model->Stickers.end() && selected->IsCollected ? collectedStickersByAvatarId.at(selected->AvatarId) : nullptr;
    if (selectedImage) {
        scrollView->ScrollToNorm(std::min(scrollView->GetNormPos(FirstStickerPos.y - selectedImage->AnchoredPosY()), 1.0f));
    }
    co_await Wait(0.1f);

    for (const auto& sticker : model->Stickers) {
        if (!sticker.IsCollected) {
            continue;
        }

        const Ref<Image> image = collectedStickersByAvatarId.at(sticker.AvatarId);
        if (IsInView(*image)) {
            LightUp(image);
            co_await Wait(0.05f);
        } else {
            image->SetMaterial(commonMat);
        }
    }
    co_await Wait(0.4f);

    if (selectedImage) {
        sfxTwinkle->Play();
        Pulse(selectedImage, 0.2f, 1.1f, 1);
        SelectSticker(selected->AvatarId);
    }
}

IPromise<> AvatarSelectView::LightUp(Ref<Image> image) {
    co_await image->ScaleTo(0.15f, 1.15f);

    sfxFlick->Play({.Volume = 0.8f, .Pitch = 2});
    image->SetMaterial(commonMat);
    image->ScaleTo(0.15f, 1.0f);
}

bool AvatarSelectView::IsInView(const Image& image) const {
    const float depth = -image.AnchoredPosY() - scrollView->Content()->AnchoredPosY();
    const float reach = image.Height() / 2;
    return depth + reach > 0 && depth - reach < scrollView->Transform().Size().y;
}

void AvatarSelectView::EnableListContentThatsInView() {
    for (const Ref<Image>& image : images) {
        image->SetEnabled(IsInView(*image));
    }
}

void AvatarSelectView::OnStickerTapped(AvatarId avatarId) {
    if (collectedStickersByAvatarId.contains(avatarId)) {
        presenter->SelectAvatarRequested(avatarId);
    } else {
        presenter->PurchaseAvatarRequested(avatarId);
    }
}

} // namespace Quandrel::Games::Vtx::Screens::AvatarSelect
