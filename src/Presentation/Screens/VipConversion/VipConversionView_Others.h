#pragma once

#include "Presentation/Screens/VipConversion/VipConversionView.h"

#include <string>

namespace Quandrel::Games {
class Image;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::VipConversion {

/// The layout that counts up what the pass would pay: at the last tier, on the final day and as a last chance.
class VipConversionView_Others final : public VipConversionView {
public:
    Task<> OnOpen(bool animate) override;

private:
    struct RewardArgs {
        std::string Name;
        Sprite Picture;
        Engine::Vector2 PictureOffset;
        Engine::Vector2 GlowOffset;
        float LabelX = 0;
        Text Amount;
    };

    Task<> BuildOverFrames() override;
    void Create_BandedBackground();
    void Create_Text2();
    /// At `siblingIndex` among the popup's children, which is where they are drawn.
    void Create_Rewards(int siblingIndex);
    Ref<Image> Create_Reward(const Ref<Control>& parent, const RewardArgs& args);
    /// Gives the strip that holds them.
    Ref<Image> Create_Avatars();
    void Create_Character();
    void Create_Value(float x);
    void Create_ClaimOrSkip();

    Ref<Image> rewardCoins;
    Ref<Image> rewardGems;
    Ref<Image> rewardPowerPack;
};

} // namespace Quandrel::Games::Vtx::Screens::VipConversion
