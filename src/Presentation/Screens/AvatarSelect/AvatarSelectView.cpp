/*
 * Shows the avatars in a scrolling grid whose cells are made when they come into view. A sticker's
 * index in the model fixes its place, and `cells` has one entry per sticker, empty until
 * `CreateCell` fills it. `EnableListContentThatsInView` runs at the end of the build and on each
 * scroll; it makes missing cells and switches the made ones on or off. Stickers that can be tapped
 * are also kept in one of two maps, from which `OnStickerTapped` chooses between selecting and
 * buying, and a sale moves the entry across.
 */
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
// A constant, not worked out from the model. It holds 24 rows: the last centre lies at 58 + 23 *
// 85 = 2013. A 25th row, centred at 2098, would need a larger value.
constexpr float GridHeight = 2065;

// Y falls as the rows go down. Index 5 is column 1 of row 1, so it lies at (48 + 85, -58 - 85) =
// (133, -143).
Engine::Vector2 GridPos(int index) {
    return FirstStickerPos + Engine::Vector2(index % Columns, -(index / Columns)) * Pitch;
}

Layout PlaceInGrid(int index) {
    return TopLeft().Pivot_MiddleCenter().Offset(GridPos(index));
}

} // namespace

void AvatarSelectView::SelectSticker(AvatarId avatarId) {
    // Holds for an avatar that isn't owned, and also for an owned one whose cell hasn't been made
    // yet; the lasso then stays as it is.
    if (!collectedStickersByAvatarId.contains(avatarId)) {
        return;
    }

    const Ref<Image>& image = collectedStickersByAvatarId.at(avatarId);
    lasso->SetAnchoredPos(image->AnchoredPos());
    // Taking the lasso out of the way first settles the sticker's index. With the lasso at 3 and
    // the sticker at 7, removing it shifts the sticker to 6, and going straight to 8 would leave
    // another picture between them.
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
    // The tap handler looks the avatar up at the moment of the tap, so moving the entry is enough
    // to make later taps select instead of buy. `SelectSticker` below also relies on it.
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
    // Must come before the popup is built, because the header and the content both use it.
    commonMat = CreateMaterial(TextureLibrary().AvatarSelect(), ShaderStore::AlphaSelfIllum());
    co_await BuildPopupOverFrames({.Size = {atlas.AvatarSelect_TopBar().Size().x, 664}});
    co_await NextBuildFrame();
    PrepareToDraw();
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
    slots = scrollView->Content()->Owner().AddComponent<GatheredGraphic>();
    slots->SetMaterial(commonMat);

    lasso = Image::Create({.Control = {.Parent = scrollView->Content(),
                                       .Enabled = false,
                                       .Layout = TopLeft().Pivot_MiddleCenter(),
                                       .Name = "lasso"},
                           .Material = commonMat,
                           .Sprite = atlas.AvatarSelect_Lasso()});
    silhouetteMat = CreateSilhouetteMaterial(this, commonMat->MainTexture(), Engine::Color::Black.WithAlpha(0.4f));
    greyMat = CreateMaterial(commonMat->MainTexture(), ShaderStore::AlphaSelfIllum_MultF4());
    greyMat->SetColor(ShaderProps::Color, QdColor::FromHex("959595").WithAlpha(0.7f));
    // Sized once, before anything walks the cells. Nothing below resizes it, so `OnOpen` can hold
    // a reference to a cell across its waits.
    cells.resize(model->Stickers.size());

    // The list opens on the player's sticker, so that the rows made now are the ones it shows rather than the top's.
    if (const auto selected = std::ranges::find_if(model->Stickers, &AvatarSelectModel::StickerModel::IsSelected);
        selected != model->Stickers.end() && selected->IsCollected) {
        const float selectedY = GridPos(static_cast<int>(selected - model->Stickers.begin())).y;
        // The distance is measured from the first row, so index 9 in row 2 gives 170 and the top
        // row 0. The cap stops the last rows from scrolling past the end.
        scrollView->ScrollToNorm(std::min(scrollView->GetNormPos(FirstStickerPos.y - selectedY), 1.0f));
    }
    // Needed even when nothing was scrolled, since no cell exists until this call or a scroll.
    EnableListContentThatsInView();
}

void AvatarSelectView::CreateCell(int index) {
    Cell& cell = cells[static_cast<std::size_t>(index)];
    cell.Slot = Image::Create({.Control = {.Parent = scrollView->Content(), .Layout = PlaceInGrid(index), .Name = "slot"},
                               .Material = commonMat,
                               .Sprite = atlas.AvatarSelect_Slot()});
    slots->Gather(cell.Slot->Owner());
    cell.Sticker = CreateSticker(index, model->Stickers[static_cast<std::size_t>(index)]);
    // The cell is made as soon as the taller of its two pictures shows, so the other may still be
    // out of view.
    cell.Slot->SetEnabled(IsInView(*cell.Slot));
    cell.Sticker->SetEnabled(IsInView(*cell.Sticker));

    PlaceAmongTheMade(index);
}

// Each kind keeps the grid's order, and the slots all come before the stickers, so that they are drawn in one go.
void AvatarSelectView::PlaceAmongTheMade(int index) {
    const Cell& cell = cells[static_cast<std::size_t>(index)];
    // The new pair was added at the end and takes the places of the next made cell. With A C a c B
    // b, the slot B goes before C, giving A B C a c b; only then is c's index read, so that b
    // lands before it.
    for (auto later = cells.begin() + index + 1; later != cells.end(); ++later) {
        if (later->Slot) {
            cell.Slot->SetSiblingIndex(later->Slot->SiblingIndex());
            cell.Sticker->SetSiblingIndex(later->Sticker->SiblingIndex());
            return;
        }
    }
    // Starts at the cell just before `index`, and doesn't run for index 0. Only the slot moves:
    // with no later cell made, the sticker already belongs at the end.
    for (auto earlier = cells.rend() - index; earlier != cells.rend(); ++earlier) {
        if (earlier->Slot) {
            cell.Slot->SetSiblingIndex(earlier->Slot->SiblingIndex() + 1);
            return;
        }
    }
}

Ref<Image> AvatarSelectView::CreateSticker(int index, const AvatarSelectModel::StickerModel& sticker) {
    // An owned sticker made before its turn in `OnOpen` starts as a silhouette and is coloured
    // there.
    const bool isLit = sticker.IsCollected && cells[static_cast<std::size_t>(index)].IsLit;
    const auto image =
        Image::Create({.Control = {.Parent = scrollView->Content(),
                                   .Layout = PlaceInGrid(index),
                                   .Name = FormatInvariant("sticker_{0:00}_{1}", index, EnumName(sticker.AvatarId)),
                                   .TapAudioClip = AudioClipLibrary().CharacterInspector_Select()},
                       .Material = isLit                   ? commonMat
                                   : sticker.IsPurchasable ? greyMat
                                                           : silhouetteMat,
                       .Sprite = atlas.GetSticker(sticker.AvatarId)});

    if (sticker.IsCollected) {
        collectedStickersByAvatarId[sticker.AvatarId] = image;
    } else if (sticker.IsPurchasable) {
        purchasableStickersByAvatarId[sticker.AvatarId] = image;
        Image::Create({.Control = {.Parent = image, .Layout = MiddleCenter().Offset(25, -25), .Name = "plus"},
                       .Material = commonMat,
                       .Sprite = atlas.AvatarPurchase_Plus()});
    } else {
        return image;
    }

    image->SetInteractable(true);
    ScaleOnTap(image, {.Scale = 1.06f});
    image->Tapped().Add(this, [this, id = sticker.AvatarId] { OnStickerTapped(id); });
    return image;
}

Task<> AvatarSelectView::OnOpen(bool /*animate*/) {
    const auto selected = std::ranges::find_if(model->Stickers, &AvatarSelectModel::StickerModel::IsSelected);
    const auto selectedIndex = static_cast<std::size_t>(selected - model->Stickers.begin());
    const bool showsSelected = selected != model->Stickers.end() && selected->IsCollected;
    co_await Wait(0.1f);

    for (std::size_t index = 0; index < model->Stickers.size(); ++index) {
        Cell& cell = cells[index];
        if (!model->Stickers[index].IsCollected) {
            continue;
        }

        // One out of sight that is not made yet is made in colour.
        cell.IsLit = true;
        // No wait lies between setting `IsLit` and this check, so a cell is either coloured here
        // or made in colour later. `LightUp` isn't awaited: with 0.05 seconds between starts and
        // 0.15 to grow, about three stickers swell at once.
        if (cell.Sticker && IsInView(*cell.Sticker)) {
            LightUp(cell.Sticker);
            co_await Wait(0.05f);
        } else if (cell.Sticker) {
            cell.Sticker->SetMaterial(commonMat);
        }
    }
    // Longer than the 0.3 seconds that `LightUp` takes, so the last sticker is back at its size
    // before the pulse below scales it.
    co_await Wait(0.4f);

    // Without an owned selection the index may be one past the end, so the flag is checked before
    // the cell is read. The sticker is also null if its cell was never made.
    if (const Ref<Image> selectedImage = showsSelected ? cells[selectedIndex].Sticker : nullptr) {
        sfxTwinkle->Play();
        Pulse(selectedImage, 0.2f, 1.1f, 1);
        SelectSticker(selected->AvatarId);
    }
}

// Takes the reference by value, because the caller doesn't wait and the image is used again after
// the first scaling.
IPromise<> AvatarSelectView::LightUp(Ref<Image> image) {
    co_await image->ScaleTo(0.15f, 1.15f);

    sfxFlick->Play({.Volume = 0.8f, .Pitch = 2});
    image->SetMaterial(commonMat);
    image->ScaleTo(0.15f, 1.0f);
}

bool AvatarSelectView::IsInView(const Image& image) const {
    return IsInView(image.AnchoredPosY(), image.Height());
}

bool AvatarSelectView::IsInView(float anchoredY, float height) const {
    // How far the picture's centre lies below the top edge of the visible part. At y = -398 with
    // the content moved up by 300 it is 98, so a picture 80 high spans 58 to 138. One that merely
    // touches an edge counts as out of view.
    const float depth = -anchoredY - scrollView->Content()->AnchoredPosY();
    const float reach = height / 2;
    return depth + reach > 0 && depth - reach < scrollView->Transform().Size().y;
}

// A cell is made when the first of its pictures comes into view, so that opening the popup makes only the rows it shows.
void AvatarSelectView::EnableListContentThatsInView() {
    for (int index = 0; index < std::ssize(cells); ++index) {
        const Cell& cell = cells[static_cast<std::size_t>(index)];
        if (cell.Slot) {
            cell.Slot->SetEnabled(IsInView(*cell.Slot));
            cell.Sticker->SetEnabled(IsInView(*cell.Sticker));
        } else if (CellComesIntoView(index)) {
            CreateCell(index);
        }
    }
}

bool AvatarSelectView::CellComesIntoView(int index) const {
    // The pictures don't exist yet, so their sizes come from the atlas, and the taller one
    // decides.
    const float height = std::max(atlas.AvatarSelect_Slot().Size().y,
                                  atlas.GetSticker(model->Stickers[static_cast<std::size_t>(index)].AvatarId).Size().y);
    return IsInView(GridPos(index).y, height);
}

void AvatarSelectView::OnStickerTapped(AvatarId avatarId) {
    if (collectedStickersByAvatarId.contains(avatarId)) {
        presenter->SelectAvatarRequested(avatarId);
    } else {
        // Only owned and purchasable stickers get a tap handler, so one that isn't owned is for
        // sale.
        presenter->PurchaseAvatarRequested(avatarId);
    }
}

} // namespace Quandrel::Games::Vtx::Screens::AvatarSelect
