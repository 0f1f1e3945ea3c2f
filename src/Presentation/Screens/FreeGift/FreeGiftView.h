#pragma once

#include "Presentation/Controls/Buttons/Button.h"
#include "Presentation/Frame/PopupView.h"
#include "Presentation/Screens/FreeGift/FreeGiftModel.h"

namespace Quandrel::Games::Vtx::Screens::FreeGift {

class FreeGiftPresenter;

/// The gift avatar under a title that slides in, and a button that sends it to the profile tray.
class FreeGiftView final : public PopupViewOf<FreeGiftModel, FreeGiftPresenter> {
public:
    /// Flies the gift into the tray, which then shows `avatarId`.
    IPromise<> CollectSucceeded(AvatarId avatarId);

private:
    void Build() override;
    Task<> OnOpen(bool animate) override;

    void CreateTitle();
    Ref<Label> CreateTitleLine(const char* name, float y, const Text& text);
    Ref<Label> CreateText(const char* name, float y, const Text& text);
    void CreateButton();
    void CreateGift();
    Ref<Image> CreateHand(const char* name);

    void PopHandIn();
    IPromise<> SlideTitleIn();
    IPromise<> FadeButtonIn();

    Ref<QdMaterial> commonMat;
    Ref<QdTexture> giftPicture; ///< Kept loaded for the tray.
    Ref<Button> button;
    Ref<Image> glow;
    Ref<Image> imgAvatar; ///< The hand that flies.
    Ref<Image> imgHand;   ///< The hand that stays.
    Ref<Label> text1;
    Ref<Label> text2;
    Ref<Label> title1;
    Ref<Label> title2;
    Ref<Image> titleHalftoneLeft;
    Ref<Image> titleHalftoneRight;
};

} // namespace Quandrel::Games::Vtx::Screens::FreeGift
