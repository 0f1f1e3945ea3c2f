#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Quandrel.Games.Core.Engine/Gui/Graphics/SpriteSets.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"
#include "Quandrel.Games.Core/Commerce/Money.h"

#include <optional>
#include <string>

namespace Quandrel::Games::Vtx::Screens::AdBlockConversion {

/// One ad block's card: its name on a strip, a picture with a promise, and the price.
class AdBlockConversionPanel final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Image9PatchSprites BorderSprites;
        Sprite FillSprite;
        Sprite HeaderSprite;
        Engine::Vector2 IconOffset{}; ///< From the strip's top right corner.
        Sprite IconSprite;
        Ref<QdMaterial> Material;
        std::string SubtitleT9nId;
        std::string TitleT9nId;
    };

    static Ref<AdBlockConversionPanel> Create(const CreateArgs& args, const std::optional<Money>& price);

private:
    void BuildBody(const CreateArgs& args);
    void BuildFooter(const CreateArgs& args, const std::optional<Money>& price);
    void BuildHeader(const CreateArgs& args);
};

} // namespace Quandrel::Games::Vtx::Screens::AdBlockConversion
