#pragma once

#include "Presentation/Atlases/Interfaces/ISpecialPackConversionSprites.h"
#include "Presentation/Screens/SpecialPackConversion/SpecialOfferView.h"

#include <string>

namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion {

class SpecialPackConversionPresenter;

/// What the layouts of the welcome pack and the star pack share.
class SpecialPackConversionView : public ViewOf<SpecialPackConversionModel, SpecialPackConversionPresenter, SpecialOfferView> {
protected:
    explicit SpecialPackConversionView(const ISpecialPackConversionSprites& sprites) : sprites(sprites) {}

    void BuildCard(float height, const Ref<QdTexture>& texture);
    /// The background, the header with its close button, and the footer. Gives the header.
    Ref<Image> BuildFrame(const Ref<QdTexture>& hexagonTile, const Sprite& headerSprite, float closeY);
    void BuildRewards(float y, const std::string& introId);
    void BuildCredits(int amount);
    void BuildAvatar(float x, const std::string& textId, SpecialPackConversionReward::CreateArgs textPlaces);
    void BuildButtonAndArrow(float y);

private:
    SpecialPackConversionRewarder::Flights RewardFlights() const override;

    const ISpecialPackConversionSprites& sprites;
};

} // namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion
