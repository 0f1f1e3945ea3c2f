#pragma once

#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// The ribbon that marks a sale.
class ISaleRibbonSprites {
public:
    virtual ~ISaleRibbonSprites() = default;

    virtual Image3PatchSprites SaleRibbon() const = 0;
};

} // namespace Quandrel::Games::Vtx
