#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Controls/Effects/SparkleScatter.h"
#include "Presentation/Controls/Trays/ICurrencySource.h"
#include "Presentation/Style/VtxColors.h"

#include <string>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::Shop {

/// How the card of one pack looks.
struct PackCardLook {
    Sprite HeaderSprite;
    float TitleWidth = 0;
    Sprite IconSprite;
    Engine::Vector2 IconOffset{}; ///< From the header's top right corner.
    Sprite PackSprite;
    std::vector<SparkleSpot> Sparkles; ///< From the bottom centre of the pack.
};

/// The card of a pack of coins, credits or gems. What is bought flies out of the icon in its header.
class CommonPackCard : public VtxControl, public ICurrencySource {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Background; ///< Of the section's two tones, which all its cards share.
        PackCardLook Look;
        Ref<QdMaterial> Material;
        std::string TitleT9NId;
    };

    /// Scatters the sparkles over the pack, which turn from this frame on: however early the card was made, they look as they
    /// would on a card made now.
    void ScatterSparkles();

    Engine::Vector2 GetPosInSpaceOf(const Engine::Transform& target) const override;
    void Pulse() override;
    void StopPulsing() override;

protected:
    /// All but the amount, the price and the sparkles.
    void BuildFrame(const CreateArgs& args);

    Ref<Image> footer;

private:
    Ref<Image> icon;
    Ref<Image> pack;
    std::vector<SparkleSpot> sparkleSpots; ///< Until they are scattered.
};

} // namespace Quandrel::Games::Vtx::Screens::Shop
