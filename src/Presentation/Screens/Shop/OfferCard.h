#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Screens/Shop/ShopModel.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"

#include <optional>
#include <string>

namespace Quandrel::Games::Vtx::Screens::Shop {

/// One special offer in the carousel: a picture with its name and price. A global offer adds its timer and contents.
class OfferCard final : public VtxControl {
public:
    static constexpr Engine::Vector2 Size{368, 189};

    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> CommonMat;
        Action OnTap;
    };

    /// Null for a pack that has no card.
    static Ref<OfferCard> Create(const CreateArgs& args, const SimpleOfferModel& model);
    static Ref<OfferCard> Create(const CreateArgs& args, const GlobalOfferModel& model);

private:
    struct Theme {
        std::string Name; ///< In its text ids.
        Ref<QdTexture> Texture;
        Engine::Vector2 ImageOffset{};
    };

    static Ref<OfferCard> Create(const CreateArgs& args, const Theme& theme, const std::optional<Money>& price);

    void CreateTitles(const std::string& textIds);
    void CreateContents(const GlobalOfferModel& model);
};

} // namespace Quandrel::Games::Vtx::Screens::Shop
