#pragma once

#include "Presentation/Frame/PopupView.h"
#include "Presentation/Screens/AvatarSelect/AvatarSelectModel.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Image.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/ScrollViews.h"
#include "Quandrel.Games.Core.Engine/Gui/Graphics/GatheredGraphic.h"

#include <map>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::AvatarSelect {

class AvatarSelectPresenter;

/// Every avatar as a sticker in a scrolling grid: in colour when owned, grey when for sale, else a shadow.
class AvatarSelectView final : public PopupViewOf<AvatarSelectModel, AvatarSelectPresenter> {
public:
    /// Puts the lasso round an owned sticker.
    void SelectSticker(AvatarId avatarId);
    IPromise<> AvatarPurchased(AvatarId avatarId);

private:
    Task<> BuildOverFrames() override;
    void CreateHeader() override;
    Ref<Control> CreateContentContainer() override;
    void CreateContent(const Ref<Control>& parent) override;
    void CreateCell(int index);
    void PlaceAmongTheMade(int index);
    Ref<Image> CreateSticker(int index, const AvatarSelectModel::StickerModel& sticker);

    /// Lights the owned stickers up one by one; the popup takes no touches until that is done.
    Task<> OnOpen(bool animate) override;
    IPromise<> LightUp(Ref<Image> image);

    bool IsInView(const Image& image) const;
    bool IsInView(float anchoredY, float height) const;
    bool CellComesIntoView(int index) const;
    void EnableListContentThatsInView();
    void OnStickerTapped(AvatarId avatarId);

    Ref<QdMaterial> commonMat;
    Ref<QdAudioClip> aclPurchase;
    Ref<QdAudioEmitter2D> sfxFlick;
    Ref<QdAudioEmitter2D> sfxTwinkle;
    Ref<QdScrollViewVertical> scrollView;
    /// The slots, which neither move nor listen on their own, drawn as one mesh that scrolls with the grid.
    Ref<GatheredGraphic> slots;
    Ref<Image> lasso;
    Ref<QdMaterial> silhouetteMat;
    Ref<QdMaterial> greyMat;

    /// A sticker and the slot behind it, made when either first comes into view.
    struct Cell {
        Ref<Image> Slot;
        Ref<Image> Sticker;
        bool IsLit = false; ///< An owned sticker has been shown in colour, or is to be when it is made.
    };
    std::vector<Cell> cells;
    std::map<AvatarId, Ref<Image>> collectedStickersByAvatarId;
    std::map<AvatarId, Ref<Image>> purchasableStickersByAvatarId;
};

} // namespace Quandrel::Games::Vtx::Screens::AvatarSelect
