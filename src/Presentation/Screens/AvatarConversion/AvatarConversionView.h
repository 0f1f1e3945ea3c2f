#pragma once

#include "Presentation/Frame/PopupView.h"
#include "Presentation/Screens/AvatarConversion/AvatarConversionModel.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Image.h"

namespace Quandrel::Games::Vtx::Screens::AvatarConversion {

class AvatarConversionPresenter;

/// One sticker in front of a turning glow, with its price on a button and the player's balances above.
class AvatarConversionView final : public PopupViewOf<AvatarConversionModel, AvatarConversionPresenter> {
public:
    /// The sticker swells and vanishes.
    Task<> PurchaseAvatarComplete();

private:
    void Build() override;
    void BuildTrays();
    void BuildSticker();
    void BuildTexts();
    void BuildButton();

    Ref<QdMaterial> commonMat;
    Ref<QdAudioClip> aclPurchase;
    Ref<Image> imgAvatar;
};

} // namespace Quandrel::Games::Vtx::Screens::AvatarConversion
