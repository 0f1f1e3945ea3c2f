#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Controls/Effects/SparkleScatter.h"
#include "Presentation/Controls/Trays/ICurrencySource.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"

#include <optional>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion {

/// One item of a special pack: its picture, name and amount, and a tick for when it has arrived.
class SpecialPackConversionReward final : public VtxControl, public ICurrencySource {
public:
    /// What all items of one popup are drawn with.
    struct Look {
        Ref<QdMaterial> Material;
        Sprite Glow;
        Sprite Sparkle;
        Sprite Tick;

        /// The spots count from the bottom centre of `parent`.
        void AddSparkles(const Ref<Control>& parent, const std::vector<SparkleSpot>& spots) const;
    };

    struct Caption {
        Text Product;
        Text Amount;

        /// The first line of the text names the product, and the second is the amount.
        static Caption FromTwoLines(const Text& text);
        /// Two lines name the product.
        static Caption FromThreeLines(const Text& text);
        /// Likewise, in the colours of the doublers.
        static Caption ForTokenDoublers(const Text& text);
    };

    /// Offsets are from the item's top left.
    struct CreateArgs {
        ControlArgs Control;
        Caption Text;
        Sprite ImageSprite;
        Engine::Vector2 ImageOffset{55, -78};
        float ImageScaleF = 1;
        Engine::Vector2 NameOffset{84, -50};
        Engine::Vector2 AmountOffset{};
        float TextMaxWidth = 80;
        std::optional<float> CroppedAmountWidth; ///< With one the amount hangs from its offset, cropped to its glyphs.
        std::optional<Engine::Vector2> GlowOffset;
        float GlowScaleF = 1;
        std::vector<SparkleSpot> Sparkles;
    };

    static Ref<SpecialPackConversionReward> Create(const Look& look, const CreateArgs& args);

    /// Another picture, on top of the item's own.
    Ref<Image> CloneImage();
    IPromise<> EnableTick();

    Engine::Vector2 GetPosInSpaceOf(const Engine::Transform& target) const override;
    void Pulse() override;
    void StopPulsing() override;

private:
    void Build(const Look& look, const CreateArgs& args);
    void BuildName(const CreateArgs& args);
    void BuildAmount(const CreateArgs& args);

    Image::CreateArgs imageArgs; ///< Without the parent.
    Ref<QdAudioClip> aclCarouselFlick;
    Ref<Image> image;
    Ref<Image> tick;
};

} // namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion
