#pragma once

#include "Presentation/Frame/PopupView.h"
#include "Presentation/Screens/VipConversion/VipConversionModel.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"

#include <string>

namespace Quandrel::Games {
class Image;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::VipConversion {

class VipConversionPresenter;

/// What every layout of the VIP offer is made of. Each builds the frame first, then the blocks it wants.
class VipConversionView : public PopupViewOf<VipConversionModel, VipConversionPresenter> {
public:
    void PurchaseNotAllowed();

protected:
    /// With no entrance of its own, it readies the purchase.
    Task<> OnOpen(bool animate) override;
    /// From `OnOpen`: the store's part of the purchase, in the quiet frames after the popup has opened.
    void ReadyPurchaseOverFrames();

    struct BackgroundArgs {
        Sprite Bottom;
        Ref<QdMaterial> FillMaterial;
        Sprite GradientTop;
    };

    static constexpr float ButtonWidth = 110;

    /// Sizes the popup and makes its materials.
    void BuildFrame(float height);

    /// Gives the container, for the layout's own gradients.
    Ref<Control> Create_Background(const BackgroundArgs& args);
    /// Without its sparkles, which `Create_HeaderSparkles` adds in the frame that ends the making, as they twinkle from the
    /// moment they are made, at random.
    void Create_Header();
    void Create_HeaderSparkles();
    void Create_Title();
    void Create_BuyButton(const Games::Layout& layout);
    void Create_SeasonTimer(float x);

    /// A line of gold text across the popup.
    void Create_Caption(const std::string& name, const Text& text, float y);
    void Create_Sticker(const ControlArgs& control, AvatarId avatar);

    Ref<QdMaterial> commonMat;

private:
    Ref<QdMaterial> avatarMat;
    Ref<Image> headerPass;
    Ref<Image> headerVip;
};

} // namespace Quandrel::Games::Vtx::Screens::VipConversion
