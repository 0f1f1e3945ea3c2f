#pragma once

#include "Core/Price.h"
#include "Presentation/Atlases/Interfaces/ISkinPurchaseSprites.h"
#include "Presentation/Controls/Buttons/Button.h"

namespace Quandrel::Games::Vtx {

/// The button that buys a skin for credits, and the ribbon that tells of a discount on it.
namespace SkinPriceButton {

struct CreateArgs {
    ControlArgs Control;
    Ref<QdMaterial> Material;
    PriceFirm Price;
    const ISkinPurchaseSprites* Sprites = nullptr;
};

/// A discounted price is struck through, with the new one on a tag.
Ref<Button> Create(const CreateArgs& args);

/// As wide as its text.
Ref<Control> CreateDiscountRibbon(const CreateArgs& args);

} // namespace SkinPriceButton

} // namespace Quandrel::Games::Vtx
