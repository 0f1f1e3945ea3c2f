#pragma once

#include "Core/Currency.h"
#include "Presentation/Bases/VtxControl.h"
#include "Quandrel.Core/Time/DateTime.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Image.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/LabelStyle.h"
#include "Quandrel.Games.Core.Engine/Gui/Graphics/SpriteSets.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

#include <string>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::TokenDoublersTopUp {

/// A card with one product of the top-up: its title, its picture, and what it costs or when it is back.
class TokenDoublerPanelBase : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Image9PatchSprites BorderSprites;
        Sprite ContentSprite;
        Image3PatchSprites HeaderSprite;
        Ref<QdMaterial> Material;
        std::string TitleId;
    };

    /// The panel of a product that is not available ignores taps.
    void OnSelected(const Action& onTap);

    /// The price gives way to a tick.
    void UpdateForSuccess();

    Engine::Vector2 GetTokenIconPosInSpaceOf(const Engine::Transform& target) const;
    void Pulse();
    void StopPulsing();

protected:
    /// All but the amount and what the footer says. Gives the picture's area.
    Ref<Image> BuildCard(const CreateArgs& args, bool available, std::string pictureName);
    void BuildPriceFooter(ICurrency price, DateTime refreshTime);
    void BuildFreeFooter();

private:
    void BuildHeader(const CreateArgs& args);
    Ref<Image> BuildContent(const Sprite& picture, std::string pictureName);
    void BuildWaitFooter(const Text& text);
    void BuildCost(const Text& text, const LabelStyle& style, std::string name, float x);
    void BuildCostIcon(const Sprite& sprite, Engine::Vector2 offset);

    bool isAvailable = false;
    Ref<QdMaterial> commonMat;
    std::vector<Ref<Control>> costParts;
    Ref<Image> footer;
    Ref<Image> headerIcon; ///< Null unless the product is available.
    Ref<Image> tickImage;  ///< Likewise.
};

} // namespace Quandrel::Games::Vtx::Screens::TokenDoublersTopUp
