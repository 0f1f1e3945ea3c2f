#pragma once

#include "Presentation/Frame/PopupView.h"
#include "Presentation/Screens/PowerPackPurchaseInfo/PowerPackPurchaseInfoModel.h"
#include "Quandrel.Games.Core.Engine/Gui/Graphics/SpriteSets.h"

#include <string>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::PowerPackPurchaseInfo {

class PowerPackPurchaseInfoPresenter;

/// A pack's name, how many characters it draws and with which odds, and the button that buys it.
class PowerPackPurchaseInfoView final : public PopupViewOf<PowerPackPurchaseInfoModel, PowerPackPurchaseInfoPresenter> {
private:
    struct RarityOdds {
        Ref<Control> Panel;
        Ref<Control> Percentage;
    };

    /// Its texts are shaped in the shop's quiet frames; their layout and the meshes of the whole popup are made in a frame
    /// of their own, after the one that makes its controls, rather than amid drawing it for the first time, and so are the
    /// sounds of its entrance loaded, rather than each in the frame that first plays it, the first of them the popup's first.
    Task<> BuildOverFrames() override;
    void Build() override;
    void CreateHeader() override;
    Ref<Control> CreateContentContainer() override;
    void CreateContent(const Ref<Control>& parent) override;
    void CreateCharacterCount(const Ref<Control>& tint);
    void CreateOdds(const Ref<Control>& tint, const std::string& rarity, float x, const Image3PatchSprites& sprites, int percent);
    void CreateBuyButton(const Ref<Control>& parent);
    Ref<Control> CreatePicture(const Ref<Control>& parent, const char* name, const Layout& layout, const Sprite& sprite);

    Task<> OnOpen(bool animate) override;

    Ref<QdMaterial> commonMat;
    Ref<Control> buyButton;
    Ref<Control> charCard;
    Ref<Control> charCardGlow;
    std::vector<RarityOdds> odds;
    Ref<Control> winStreakBadge;
};

} // namespace Quandrel::Games::Vtx::Screens::PowerPackPurchaseInfo
