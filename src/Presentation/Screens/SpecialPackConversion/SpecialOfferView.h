#pragma once

#include "Presentation/Frame/PopupView.h"
#include "Presentation/Screens/SpecialPackConversion/SpecialPackConversionRewarder.h"
#include "Quandrel.Games.Core.Engine/Gui/Graphics/SpriteSets.h"

#include <optional>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion {

/// The card that every special offer is sold on. Once the pack is bought it shrinks onto the strip of rewards, which then fly
/// into the counters of the screen below.
class SpecialOfferView : public PopupView {
public:
    IPromise<> PurchaseSucceeded(SpecialPackConversionPurchaseSucceededModel purchase, SpecialPackConversionRewardTarget targets);

protected:
    using Caption = SpecialPackConversionReward::Caption;

    struct TitleArgs {
        Ref<Control> Parent;
        Engine::Vector2 Offset{};
        std::string TitleId;
        std::string SubtitleId;
        Engine::Color Color = Engine::Color::White;
        float Width = 322;
        float FrenchSubtitleY = -25;
    };

    struct RewardsAreaArgs {
        std::string Name;
        float Y = 0;
        Games::Sprite Sprite;
        std::string IntroId;
        LabelStyle IntroStyle;
        std::string SuccessId;
    };

    struct BuyButtonArgs {
        Games::Layout Layout;
        std::optional<Money> Price;
        Image3PatchSprites Sprites;
        std::vector<SparkleSpot> Sparkles;
        Action OnTap;
    };

    virtual SpecialPackConversionRewarder::Flights RewardFlights() const = 0;

    /// `Build`, and what the first frame that shows the card would fill, in this frame: the card's sparkles turn, and draw
    /// from the game's random numbers, from the moment that they are made, so it is made in the frame that asks for it. The
    /// glyphs that its texts lack are written into the atlas here too, where they will stand, as the card is the next to draw
    /// new ones: the screen below is at rest, and the card's first frame has the whole card to draw.
    Task<> BuildOverFrames() override;

    /// The first step of `Build`.
    void BuildCard(float height, SpecialPackConversionReward::Look cardLook);
    void BuildBackground(float top, float bottom, const Sprite& stroke, const Ref<QdTexture>& hexagonTile);
    Ref<Image> BuildFooter(const Sprite& edge, const Sprite& gradient, float gradientHeight);
    Ref<Label> BuildTitle(const TitleArgs& args);
    void BuildRewardsArea(const RewardsAreaArgs& args);
    void BuildBuyButton(const BuyButtonArgs& args);
    void BuildCloseButton(const Ref<Control>& header, Engine::Vector2 offset, const Sprite& sprite);

    Ref<Image> AddImage(ControlArgs control, const Sprite& sprite) const;
    void AddSparkles(const Ref<Control>& parent, const std::vector<SparkleSpot>& places) const;
    Ref<SpecialPackConversionReward> AddReward(std::string name, Engine::Vector2 offset,
                                               SpecialPackConversionReward::CreateArgs args) const;

    const Ref<QdMaterial>& CommonMat() const { return look.Material; }
    static std::vector<SparkleSpot> HeapSparkles();
    /// The text of that id with the amount in it.
    static Text AmountText(const std::string& textId, int amount);

    SpecialPackConversionRewarder::Sources rewards;

private:
    void TileBackground();
    void ShowOnlyRewards();
    void ShrinkOntoRewards();

    SpecialPackConversionReward::Look look;
    Ref<QdAudioClip> aclTrophyIn;
    Ref<Image> background;
    Ref<QdMaterial> backgroundFillMat;
    Ref<Label> introLabel;
    Ref<Image> rewardsArea;
    Ref<Label> successLabel;
};

} // namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion
